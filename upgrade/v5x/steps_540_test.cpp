// What steps 5.40 to 5.69 leave on the demo firm: the owners of customers' templates, the
// customers' switch, the journal numbers of documents, the employees' account setting and the
// pairing of their debt entries, the discount percentages, the received quantities and their
// rights, the price-list columns, the promotion net prices and the width of para_134 (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The lines of a run after its banner.
Rows after_banner(const Rows& lines) { return lines.empty() ? lines : Rows(lines.begin() + 1, lines.end()); }

size_t sql_errors(const Bench& b) {
    size_t n = 0;
    for (const ui::Dialog& d : b.rec.dialogs()) n += d.caption == "SQL klaida";
    return n;
}

TEST(V5x540, TemplatesOfACustomerFirmCarryTheOwnerItsInstallationNames) {
    Bench b(Before{"5.40"});
    {
        std::ofstream ini(b.workdir / "oxa.INI", std::ios::binary);
        ini << "[ODBC]\r\ndriver=SQL Server\r\n[ATNAUJINIMAS]\r\n"
               "savininkas_a= UAB \"Ąžuolynės prekybos namai\" Vilniaus filialas\r\n";
    }
    b.run("5.40");
    EXPECT_EQ(sql_errors(b), 0u);
    // Cut to the column's 30 characters, letters counted whole.
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_reportas), RTRIM(sab_savininkas) FROM sablonai WHERE sab_rep_forma IN "
                     "('pard_dok', 'at_pard5') AND sab_rep_reportas IN ('pard_sf71', 'pard_sf72', 'xls_pard5a', "
                     "'pard_sf73', 'pard_sf74') ORDER BY sab_rep_reportas"),
              (Rows{"pard_sf71|UAB \"Ąžuolynės prekybos namai\"", "pard_sf72|UAB \"Ąžuolynės prekybos namai\"",
                    "pard_sf73|UAB \"Ąžuolynės prekybos namai\"", "pard_sf74|UAB \"Ąžuolynės prekybos namai\"",
                    "xls_pard5a|UAB \"Ąžuolynės prekybos namai\""}));
    // Every user may print them, as any template.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user r JOIN sablonai s ON s.sab_id = r.repu_sab_id "
                      "WHERE s.sab_rep_reportas = 'pard_sf71'"),
              b.value("SELECT COUNT(*) FROM useriai"));
    // An installation that names no owner registers them without one.
    b.run("5.43");
    EXPECT_EQ(b.value("SELECT '[' + RTRIM(sab_savininkas) + ']' FROM sablonai WHERE sab_rep_reportas = 'serv_sf36'"), "[]");
}

TEST(V5x540, Step542TheCustomersSwitchAndTheTableWithoutKey) {
    for (const char* code : {"", "0009"}) {
        Bench b(Before{"5.42"});
        b.exec(std::string("UPDATE para SET para_82 = '") + code + "'");
        b.exec("UPDATE klientai SET kln_kontroliuoti_pirk = CASE WHEN kln_id = (SELECT MIN(kln_id) FROM klientai) "
               "THEN 0 ELSE 1 END");
        b.run("5.42");
        EXPECT_EQ(sql_errors(b), 0u) << code;
        const std::string first = "(SELECT MIN(kln_id) FROM klientai)";
        EXPECT_EQ(b.value("SELECT kln_klausti_eka FROM klientai WHERE kln_id = " + first), *code ? "1" : "0") << code;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_klausti_eka <> 0 AND kln_id <> " + first), "0") << code;
        EXPECT_FALSE(tk::indeksaspk(b.s, "transakcija", "tra_id"));
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'PK' AND parent_obj = OBJECT_ID('transakcija')"), "0");
        // The installation's branch belongs to the run that adds the column; new customers get 1.
        b.exec("UPDATE klientai SET kln_klausti_eka = 0");
        EXPECT_EQ(after_banner(b.run("5.42")), Rows{});
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_klausti_eka <> 0"), "0") << code;
        b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('K542', 'Naujas')");
        EXPECT_EQ(b.value("SELECT kln_klausti_eka FROM klientai WHERE kln_id = 'K542'"), "1");
    }
}

TEST(V5x540, Step549EveryDocumentThereIsPrintsItsNote) {
    Bench b(Before{"5.49"});
    b.run("5.49");
    for (const char* t : {"pardavimai_h:parh", "pardavimaig_h:pargh", "pirkimaig_h:pirgh", "pirkimai_h:pirh",
                          "servisas_h:serh", "uzsakymait_h:uzsth", "uzsakymaip_h:uzsph", "uzsakymaig_h:uzsgh"}) {
        std::string table(t), prefix = table.substr(table.find(':') + 1);
        table.resize(table.find(':'));
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + table + " WHERE ISNULL(" + prefix + "_spausdinti_pastaba, 0) <> 1"), "0")
            << table;
    }
}

// The two-level journal with none but the test's entries: the chain's own emptied where the journal
// steps made it, else made with only what the steps here read; the link of sales to their entries;
// the accounts the tests book on.
void two_level_journal(Bench& b) {
    if (tk::lentele(b.s, "bzurnalas_h")) {
        for (const char* link : {"mokejimai_h.mokh", "pos_h.posh", "pirkimaig_h.pirgh", "pirkimai_h.pirh",
                                 "pardavimai_h.parh", "pardavimaig_h.pargh", "servisas_h.serh", "mok_avansas.mav",
                                 "nurasymai_h.nurh", "amortizacija_h.amoh"}) {
            std::string t(link), column = t.substr(t.find('.') + 1) + "_bzh_id";
            t.resize(t.find('.'));
            if (tk::laukas(b.s, t, column)) b.exec("UPDATE " + t + " SET " + column + " = NULL");
        }
        b.exec("DELETE FROM bzurnalas_d");
        b.exec("DELETE FROM bzurnalas_h");
    } else {
        b.exec("CREATE TABLE bzurnalas_h (bzh_id int IDENTITY (1, 1) NOT NULL PRIMARY KEY, bzh_nr int NULL DEFAULT (0), "
               "bzh_data datetime NULL)");
        b.exec("CREATE TABLE bzurnalas_d (bzd_id int IDENTITY (1, 1) NOT NULL PRIMARY KEY, bzd_bzh_id int NOT NULL, "
               "bzd_spl_id char(15) NULL, bzd_dar_id char(10) NULL, bzd_posh_id int NULL, bzd_mokh_id int NULL, "
               "bzd_mav_id int NULL, bzd_debetas numeric(14,4) NULL DEFAULT (0), bzd_kreditas numeric(14,4) NULL DEFAULT (0))");
    }
    if (!tk::laukas(b.s, "pardavimai_h", "parh_bzh_id")) b.exec("ALTER TABLE pardavimai_h ADD parh_bzh_id int NULL");
    b.exec("INSERT INTO splanas (spl_id, spl_pav) SELECT a.id, 'Testas' FROM (SELECT '2441' AS id UNION ALL SELECT '2442' "
           "UNION ALL SELECT '24' UNION ALL SELECT '271' UNION ALL SELECT '500') a "
           "WHERE NOT EXISTS (SELECT 1 FROM splanas s WHERE s.spl_id = a.id)");
}

// An entry with rows "account D|K amount"; gives its id.
std::string entry(Bench& b, int nr, const std::string& day, const Rows& rows) {
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (" + std::to_string(nr) + ", '" + day + "')");
    std::string id = b.value("SELECT MAX(bzh_id) FROM bzurnalas_h");
    for (const std::string& r : rows) {
        std::string account = r.substr(0, r.find(' ')), side = r.substr(r.find(' ') + 1, 1), amount = r.substr(r.rfind(' ') + 1);
        b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas) VALUES (" + id + ", '" +
               account + "', " + (side == "D" ? amount : "0") + ", " + (side == "K" ? amount : "0") + ")");
    }
    return id;
}

TEST(V5x540, Step545WritesTheEntryNumberOfEveryDocumentOnEveryRun) {
    Bench b(Before{"5.45"});
    two_level_journal(b);
    const std::string posted = "(SELECT MIN(parh_id) FROM pardavimai_h)";
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (125, '20180105')");
    b.exec("UPDATE pardavimai_h SET parh_bzh_id = (SELECT MAX(bzh_id) FROM bzurnalas_h) WHERE parh_id = " + posted);
    // Numbers that are not the entry's are written, a text that is no number and one with a blank
    // before the number included; a sale that holds its number already is not, and on the second
    // run no sale is.
    const Rows last = b.rows("SELECT TOP 3 parh_id FROM pardavimai_h ORDER BY parh_id DESC");
    ASSERT_EQ(last.size(), 3u);
    b.exec("UPDATE pardavimai_h SET parh_bz_nr = '0' WHERE parh_id NOT IN (" + last[0] + ", " + last[1] + ", " + last[2] + ")");
    b.exec("UPDATE pardavimai_h SET parh_bz_nr = CASE parh_id WHEN " + last[0] + " THEN 'x7' WHEN " + last[1] +
           " THEN ' 0' ELSE NULL END WHERE parh_id IN (" + last[0] + ", " + last[1] + ", " + last[2] + ")");
    const std::string first = b.value("SELECT MIN(parh_id) FROM pardavimai_h");
    const std::string held = "parh_id NOT IN (" + first + ", " + last[0] + ", " + last[1] + ", " + last[2] + ")";
    std::string versions = b.row_versions("pardavimai_h", held);
    for (int run = 0; run < 2; ++run) {
        if (run == 1) versions = b.row_versions("pardavimai_h", "true");
        b.run("5.45");
        EXPECT_EQ(b.row_versions("pardavimai_h", run == 0 ? held : "true"), versions) << "run " << run;
        EXPECT_EQ(sql_errors(b), 0u);
        EXPECT_EQ(b.rows("SELECT RTRIM(parh_bz_nr), COUNT(*) FROM pardavimai_h GROUP BY parh_bz_nr ORDER BY 1"),
                  (Rows{"0|" + b.value("SELECT COUNT(*) - 1 FROM pardavimai_h"), "125|1"}));
        // A kind whose documents have no link to an entry yet: none of them is posted.
        EXPECT_EQ(b.rows("SELECT DISTINCT RTRIM(mokh_bz_nr) FROM mokejimai_h"), Rows{"0"});
    }
}

TEST(V5x540, Step551TheEmployeesAccountSettingFollowsTheFirstMateriallyResponsibleEmployee) {
    Bench b(Before{"5.51"});
    b.exec("UPDATE darbuotojai SET dar_mater_ats = 0");
    struct Case {
        const char* name;
        std::vector<const char*> employees;  // "id account materially-responsible active", inserted in this order
        const char* before;
        const char* after;
        bool line;
    } cases[] = {
        {"one more character agrees", {"E1 2441 1 1"}, "24", "244", true},
        {"the first characters agree", {"E1 2441 1 1"}, "2441", "2441", false},
        {"its first characters agree with another account", {"E1 2441 1 1"}, "2449", "2449", false},
        {"a longer setting differing early", {"E1 2441 1 1"}, "2551", "244", true},
        {"an empty setting", {"E1 2441 1 1"}, "", "244", true},
        {"the first in key order, not in the order entered", {"E2 2441 1 1", "E1 50011 1 1"}, "24", "5001", true},
        {"inactive or not responsible", {"E1 2441 1 0", "E2 2441 0 1"}, "24", "24", false},
        {"an account of one character", {"E1 2 1 1"}, "24", "24", false},
        {"no account", {"E1 - 1 1"}, "24", "24", false},
    };
    for (const Case& c : cases) {
        b.exec("DELETE FROM darbuotojai WHERE dar_id LIKE 'E%'");
        for (const char* e : c.employees) {
            std::string id, account, responsible, active;
            std::istringstream(e) >> id >> account >> responsible >> active;
            b.exec("INSERT INTO darbuotojai (dar_id, dar_pav, dar_spl_id, dar_mater_ats, dar_aktyvus) VALUES ('" + id +
                   "', 'Darbuotojas', " + (account == "-" ? "NULL" : "'" + account + "'") + ", " + responsible + ", " +
                   active + ")");
        }
        b.exec(std::string("UPDATE para SET para_darbuotojai = '") + c.before + "'");
        Rows lines;
        // The pairing column, the pairing and the template of the first run are another test's.
        for (const std::string& l : after_banner(b.run("5.51")))
            if (l.rfind("Keiciamas", 0) == 0) lines.push_back(l);
        Rows want;
        if (c.line) want.push_back(std::string("Keiciamas parametras: para_darbuotojai ->") + c.after);
        EXPECT_EQ(lines, want) << c.name;
        EXPECT_EQ(b.value("SELECT RTRIM(para_darbuotojai) FROM para"), c.after) << c.name;
    }
    EXPECT_EQ(sql_errors(b), 0u);
}

// Each row's link as the position (1-based) in its entry of the row it points to, or "-".
std::string links(Bench& b, const std::string& entry) {
    Rows r = b.rows("SELECT d.bzd_id, ISNULL(d.bzd_bzd_id, 0) FROM bzurnalas_d d WHERE d.bzd_bzh_id = " + entry +
                    " ORDER BY d.bzd_id");
    std::string out;
    for (const std::string& row : r) {
        std::string target = row.substr(row.find('|') + 1), pos = "-";
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].substr(0, r[i].find('|')) == target) pos = std::to_string(i + 1);
        out += pos;
    }
    return out;
}

TEST(V5x540, Step551PairsTheEmployeesDebtEntriesSince2017InDateOrderOnce) {
    struct Case {
        const char* setting;
        Rows lines;           // after the banner and before the template
        const char* links;    // of the entries below, in order, joined by '/'
    };
    const Case cases[] = {
        {"244",
         {"Pridedamas laukas bzd_bzd_id , lentelei:bzurnalas_d", "Pridedamas indeksas bzd_bzd_id , lentelei:bzurnalas_d",
          "\"Surisami\" darbuotoju skolu BZ irasai", "Nesutvarkytas BZ_NR: 2017.01.10 00:00:00 6",
          "Nesutvarkytas BZ_NR: 2017.02.01 00:00:00 3"},
         "--/21/---/---/--/-"},
        // No character of the setting is a wildcard.
        {"2%",
         {"Pridedamas laukas bzd_bzd_id , lentelei:bzurnalas_d", "Pridedamas indeksas bzd_bzd_id , lentelei:bzurnalas_d",
          "\"Surisami\" darbuotoju skolu BZ irasai"},
         "--/--/---/---/--/-"},
        // A blank setting selects every entry since 2017: its rows on cash pair, the employees' rows
        // are on no money account.
        {"",
         {"Pridedamas laukas bzd_bzd_id , lentelei:bzurnalas_d", "Pridedamas indeksas bzd_bzd_id , lentelei:bzurnalas_d",
          "\"Surisami\" darbuotoju skolu BZ irasai"},
         "--/--/---/---/21/-"},
    };
    for (const Case& c : cases) {
        Bench b(Before{"5.51"});
        two_level_journal(b);
        b.exec("UPDATE darbuotojai SET dar_mater_ats = 0");
        b.exec(std::string("UPDATE para SET para_darbuotojai = '") + c.setting + "'");
        std::vector<std::string> e{
            entry(b, 1, "20161231", {"2441 D 20", "500 K 20"}),              // before the first day
            entry(b, 2, "20170301", {"2441 D 50", "500 K 50"}),              // one counter row
            entry(b, 3, "20170201", {"2441 D 5", "2441 D 10", "500 K 15"}),  // none for the row of 5
            entry(b, 6, "20170110", {"2442 D 5", "2442 D 10", "500 K 15"}),  // the same, earlier
            entry(b, 4, "20170505", {"271 D 7", "500 K 7"}),                 // cash only
            entry(b, 5, "20170506", {"24 D 7"}),                             // a row without a counter row
        };
        Rows lines = after_banner(b.run("5.51"));
        ASSERT_FALSE(lines.empty());
        lines.pop_back();  // the template
        EXPECT_EQ(lines, c.lines) << c.setting;
        std::string all;
        for (const std::string& id : e) all += (all.empty() ? "" : "/") + links(b, id);
        EXPECT_EQ(all, c.links) << c.setting;
        EXPECT_EQ(sql_errors(b), 0u);
        // A second run pairs nothing.
        b.exec("UPDATE bzurnalas_d SET bzd_bzd_id = NULL");
        EXPECT_EQ(after_banner(b.run("5.51")), Rows{});
        EXPECT_EQ(b.value("SELECT COUNT(bzd_bzd_id) FROM bzurnalas_d"), "0");
    }
}

TEST(V5x540, Step551APairingThatFailsTakesTheColumnBackSoTheNextRunPairs) {
    Bench b(Before{"5.51"});
    two_level_journal(b);
    b.exec("UPDATE darbuotojai SET dar_mater_ats = 0");
    b.exec("UPDATE para SET para_darbuotojai = '244'");
    std::string id = entry(b, 2, "20170301", {"2441 D 50", "500 K 50"});
    b.exec("EXEC sp_rename 'bzurnalas_h.bzh_data', 'bzh_data_x', 'COLUMN'");
    b.run("5.51");
    EXPECT_EQ(sql_errors(b), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "bzurnalas_d", "bzd_bzd_id"));
    b.exec("EXEC sp_rename 'bzurnalas_h.bzh_data_x', 'bzh_data', 'COLUMN'");
    b.run("5.51");
    EXPECT_EQ(sql_errors(b), 1u);
    EXPECT_TRUE(tk::indeksas(b.s, "bzurnalas_d", "bzd_bzd_id"));
    EXPECT_EQ(links(b, id), "21");
}

TEST(V5x540, Step553AddsOnlyWhatTheLinkLacks) {
    Bench b(Before{"5.53"});
    b.exec("ALTER TABLE uzsakymaip_d ADD uzspd_uzstd_id char(10) NULL");
    EXPECT_EQ(after_banner(b.run("5.53")),
              (Rows{"Pridetas spausdinimo sablonas: Išankstinio apmokėjimo sąskaita (montavimo darbai)",
                    "Pridetas spausdinimo sablonas: Serviso PVM sąskaita faktūra (37)",
                    "Pridetas spausdinimo sablonas: PVM sąskaita faktūra (montavimo darbai, 37)",
                    "Pridedamas indeksas uzspd_uzstd_id , lentelei:uzsakymaip_d",
                    "Pridedamas FK_key FK_uzsakymaip_d_uzsakymait_d_uzspd_uzstd_id , lentelei:uzsakymaip_d",
                    "Pridedamas laukas uzsph_uzsth_nr , lentelei:uzsakymaip_h"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_h WHERE uzsph_uzsth_nr IS NULL OR uzsph_uzsth_nr <> ''"), "0");
    EXPECT_EQ(sql_errors(b), 0u);
}

// A sale line of the first sale with list prices net and gross, prices and rate, marked by its
// account.
void sale_line(Bench& b, const std::string& mark, const std::string& values) {
    b.exec("INSERT INTO pardavimai_d (pard_parh_id, pard_pre_id, pard_tipas, pard_spl_id, pard_pard_k, pard_pardp_k, "
           "pard_pard, pard_pardp, pard_kursas) SELECT MIN(parh_id), (SELECT MIN(pre_id) FROM prekes), 1, '" + mark +
           "', " + values + " FROM pardavimai_h");
}

TEST(V5x540, Step557DiscountsFromNetOrGrossListPricesOnceAndNeverDividedByZero) {
    struct Case {
        int para_37;
        Rows discounts;  // of the lines T1 to T6
    } cases[] = {
        // Net: 100 -> 80; no list price; 100 -> 80 at a rate of 0.5; 30.39 -> 27.35; a dearer price;
        // sold at the list price, which the column holds already.
        {0, {"T1|20.0000", "T2|0.0000", "T3|60.0000", "T4|10.0033", "T5|-10.0000", "T6|0.0000"}},
        // Gross: 121 -> 96.8, the net prices are not read; no gross list price.
        {1, {"T1|20.0000", "T2|0.0000", "T3|60.0000", "T4|0.0000", "T5|0.0000", "T6|0.0000"}},
    };
    for (const Case& c : cases) {
        Bench b(Before{"5.57"});
        b.exec("UPDATE para SET para_37 = " + std::to_string(c.para_37));
        sale_line(b, "T1", "100, 121, 80, 96.8, 1");
        sale_line(b, "T2", "0, 0, 5, 6.05, 1");
        sale_line(b, "T3", "100, 121, 80, 96.8, 0.5");
        sale_line(b, "T4", "30.39, 0, 27.35, 0, 1");
        sale_line(b, "T5", "100, 0, 110, 0, 1");
        sale_line(b, "T6", "100, 121, 100, 121, 1");
        b.exec("UPDATE uzsakymaie_d SET uzsed_nuolaida = 12.5");
        b.run("5.57");
        EXPECT_EQ(b.rows("SELECT RTRIM(pard_spl_id), pard_nuolaida FROM pardavimai_d WHERE pard_spl_id LIKE 'T_' "
                         "ORDER BY pard_spl_id"),
                  c.discounts)
            << c.para_37;
        // The one dialog: the history trigger of the settings row, which has no changed-by column.
        ASSERT_EQ(sql_errors(b), 1u);
        EXPECT_NE(b.rec.dialogs()[0].text.find("para_koregavo"), std::string::npos) << b.rec.dialogs()[0].text;
        // The demo firm's free line keeps 0; its discounted lines follow their prices.
        if (c.para_37 == 0) {
            EXPECT_EQ(b.rows("SELECT DISTINCT pard_nuolaida FROM pardavimai_d WHERE pard_pard_k = 0 AND pard_tipas = 2"),
                      Rows{"0.0000"});
            EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_pard_k <> 0 AND pard_nuolaida <> "
                              "ROUND((pard_pard_k - pard_pard * pard_kursas) / pard_pard_k * 100, 4)"),
                      "0");
        }
        // The service-order lines keep their own column and values.
        EXPECT_EQ(b.rows("SELECT DISTINCT NUMERIC_PRECISION, NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS "
                         "WHERE TABLE_NAME = 'uzsakymaie_d' AND COLUMN_NAME = 'uzsed_nuolaida'"),
                  Rows{"8|2"});
        // A later run recomputes nothing.
        b.exec("UPDATE pardavimai_d SET pard_pard = 1, pard_pardp = 1 WHERE pard_spl_id = 'T1'");
        EXPECT_EQ(after_banner(b.run("5.57")).front(), "perkuriami pakeitimu istorijos trigeriai");
        EXPECT_EQ(b.value("SELECT pard_nuolaida FROM pardavimai_d WHERE pard_spl_id = 'T1'"), "20.0000");
    }
}

TEST(V5x540, Step560ReceivedQuantitiesOfThePurchasesThereAreAndTheirRights) {
    Bench b(Before{"5.60"});
    // The purchase returns' own group and right under two of the ids.
    b.exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id) VALUES ('pirkg', 'Pirkimų grąžinimai', 'menu')");
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('pirkg_na', 'Grąžinimai->Nauja', 'pirkg')");
    b.run("5.60");
    EXPECT_EQ(sql_errors(b), 0u);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_d WHERE pird_kiekis IS NULL OR pird_kiekis <> pird_pirkta"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE ISNULL(pirh_gauta_patikrinta, 0) <> 1"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id IN "
                     "('pirk_iv_gtvirt', 'pirkg_na', 'menu_pirk_pirkgau') ORDER BY teif_id"),
              (Rows{"menu_pirk_pirkgau|Meniu->Atsargos->Pirktų kiekių tikrinimas|menu.pirk",
                    "pirk_iv_gtvirt|Pirkimo įvedime, tvirtinti gautus kiekius|pirk.iv", "pirkg_na|Grąžinimai->Nauja|pirkg"}));
    EXPECT_EQ(b.value("SELECT RTRIM(tgr_pav) FROM teigrupes WHERE tgr_id = 'pirkg'"), "Pirkimų grąžinimai");
    // The check's own group and right come with 5.61.
    b.run("5.61");
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_pav), '[' + RTRIM(tgr_tgr_id) + ']' FROM teigrupes WHERE tgr_id = 'pirkgau'"),
              (Rows{"Pirkimo gautų kiekių tikrinimas|[]"}));
    EXPECT_EQ(b.value("SELECT RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id = 'pirkgau_na'"), "pirkgau");
    // Purchases entered later start unverified with nothing received.
    b.exec("INSERT INTO pirkimai_h (pirh_nr) VALUES ('P560')");
    b.exec("INSERT INTO pirkimai_d (pird_pirh_id, pird_pirkta) SELECT pirh_id, 4 FROM pirkimai_h WHERE pirh_nr = 'P560'");
    EXPECT_EQ(b.rows("SELECT h.pirh_gauta_patikrinta, d.pird_kiekis FROM pirkimai_h h JOIN pirkimai_d d "
                     "ON d.pird_pirh_id = h.pirh_id WHERE h.pirh_nr = 'P560'"),
              (Rows{"0|0.000"}));
}

TEST(V5x540, Step560MakesNoIndexForAReceivedQuantityThatWasThere) {
    Bench b(Before{"5.60"});
    b.exec("ALTER TABLE pirkimai_d ADD pird_kiekis numeric(14,3) NULL DEFAULT (0)");
    b.run("5.60");
    EXPECT_FALSE(tk::indeksas(b.s, "pirkimai_d", "pird_kiekis"));
    EXPECT_TRUE(tk::indeksas(b.s, "pirkimai_h", "pirh_gauta_patikrinta"));
    // The quantities there were are not the purchased ones.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_d WHERE pird_kiekis IS NOT NULL"), "0");
}

TEST(V5x540, Step563RegistersTheStockReportRightsThatAreMissingSilently) {
    Bench b(Before{"5.63"});
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('menu_ats_atask6', 'Sava', 'menu')");
    EXPECT_EQ(after_banner(b.run("5.63")), Rows{});  // 5.62 made the service-order columns
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_pav), RTRIM(teif_tgr_id), RTRIM(teif_ivede) FROM teisiu_formos "
                     "WHERE teif_id IN ('menu_ats_atask4', 'menu_ats_atask5', 'menu_ats_atask5a', 'menu_ats_atask6', "
                     "'menu_ats_atask12', 'menu_ats_atask13', 'menu_ats_atask14') ORDER BY teif_id"),
              (Rows{"menu_ats_atask12|Meniu->Atsargos->Atask.->Inventorizacijų ataskaita|menu.ats.atask|tester",
                    "menu_ats_atask13|Meniu->Atsargos->Atask.->Nurašymų ataskaita|menu.ats.atask|tester",
                    "menu_ats_atask14|Meniu->Atsargos->Atask.->Pr.likučiai savikainomis|menu.ats.atask|tester",
                    "menu_ats_atask4|Meniu->Atsargos->Atask.->Prekių likučių Skylės|menu.ats.atask|tester",
                    "menu_ats_atask5|Meniu->Atsargos->Atask.->Prekių likučių Dumblas|menu.ats.atask|tester",
                    "menu_ats_atask5a|Meniu->Atsargos->Atask.->Lėtai judančios prekės|menu.ats.atask|tester",
                    "menu_ats_atask6|Sava|menu|NULL"}));
    b.exec("DELETE FROM teisiu_formos WHERE teif_id = 'menu_ats_atask13'");
    EXPECT_EQ(after_banner(b.run("5.63")), Rows{});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'menu_ats_atask13'"), "1");
}

TEST(V5x540, Steps564And565PriceListLinesPromotionNetPricesAndPurchaseReportTitles) {
    Bench b(Before{"5.64"});
    b.exec("INSERT INTO kainynai_tiek_h (kaith_id, kaith_pav) VALUES ('K564', 'Tiekėjo kainynas')");
    b.exec("INSERT INTO kainynai_tiek_d (kaitd_kaith_id, kaitd_code, kaitd_pirk) VALUES ('K564', 'A1', 12.5), "
           "('K564', 'A2', NULL)");
    b.run("5.64");
    EXPECT_EQ(b.rows("SELECT RTRIM(kaitd_code), '[' + RTRIM(kaitd_pgr) + ']', ISNULL(CONVERT(varchar(20), kaitd_bpirk), 'NULL') "
                     "FROM kainynai_tiek_d ORDER BY kaitd_code"),
              (Rows{"A1|[]|12.5000", "A2|[]|NULL"}));

    // A product at 21 % and one at 0 %; lines whose net price equals the gross one, one that differs,
    // and one without a product.
    const std::string at21 = "(SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1)";
    const std::string at0 = "(SELECT MAX(pre_id) FROM prekes WHERE pre_tipas = 1)";
    b.exec("UPDATE prekes SET pre_pvm = 21 WHERE pre_id = " + at21);
    b.exec("UPDATE prekes SET pre_pvm = 0 WHERE pre_id = " + at0);
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav) VALUES ('A565', 'Akcija')");
    b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id, akcd_kaina, akcd_kainap) VALUES "
           "('D1', 'A565', " + at21 + ", 12.1, 12.1), ('D2', 'A565', " + at21 + ", 11, 12.1), "
           "('D3', 'A565', " + at0 + ", 5, 5), ('D4', 'A565', NULL, 7, 7)");
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Kita', teif_tgr_id = 'menu' WHERE teif_id = 'menu_pirk_atask4'");
    const Rows prices{"D1|10.000000|12.100000", "D2|11.000000|12.100000", "D3|5.000000|5.000000", "D4|7.000000|7.000000"};
    const Rows rights{"menu_pirk_atask4|Pirktos prekes per perioda|menu.pirk.atask",
                      "menu_pirk_atask5|Uzsakytos prekes is tiek|menu.pirk.atask",
                      "menu_pirk_atask6|Meniu->Atsargos.->Apyvartumas|menu.ats.atask"};
    for (int run = 0; run < 2; ++run) {
        // The columns are there; the journal procedure is not shipped.
        EXPECT_EQ(after_banner(b.run("5.65")), Rows{".F."});
        EXPECT_EQ(b.rows("SELECT RTRIM(akcd_id), akcd_kaina, akcd_kainap FROM akcijos_d WHERE akcd_akch_id = 'A565' "
                         "ORDER BY akcd_id"),
                  prices);
        EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos "
                         "WHERE teif_id LIKE 'menu[_]pirk[_]atask[456]' ORDER BY teif_id"),
                  rights);
    }
    EXPECT_EQ(sql_errors(b), 0u);
}

TEST(V5x540, Step569SetsTheSpareSettingToElevenCharactersKeepingItsDefaultAndValue) {
    Bench b(Before{"5.69"});
    b.exec("UPDATE para SET para_134 = 'ABC'");
    struct Case {
        int width;
        bool line;
    } cases[] = {{10, true}, {11, false}, {15, true}};
    for (const Case& c : cases) {
        if (c.width != 10)
            b.exec("ALTER TABLE para ALTER COLUMN para_134 char(" + std::to_string(c.width) + ") COLLATE Lithuanian_CI_AS");
        Rows want{"Tvarko LIKP"};
        if (c.line) want.push_back("Prapleciamas laukas para_134 , lentelei:para");
        EXPECT_EQ(after_banner(b.run("5.69")), want) << c.width;
        EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE TABLE_NAME = 'para' AND COLUMN_NAME = 'para_134'"),
                  "11")
            << c.width;
        EXPECT_NE(tk::df(b.s, "para", "para_134"), "") << c.width;
        EXPECT_EQ(b.value("SELECT '[' + para_134 + ']' FROM para"), "[ABC        ]") << c.width;
    }
    EXPECT_EQ(sql_errors(b), 0u);
}

}  // namespace
