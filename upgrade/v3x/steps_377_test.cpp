// What steps 3.77 to 3.84 leave: the client-position flag of the old journal, the texts of the
// balance confirmation as a customer reads them, the delivery-terms catalogue from its local table,
// the opening balances of one installation and the litas rate after the euro changeover (their
// transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "toolkit/expr/text0.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

void settings(Bench& b, const std::string& skolap, const std::string& skolat, const std::string& kasa,
              const std::string& bankai, const std::string& darbuotojai) {
    b.exec("UPDATE para SET para_skolap = '" + skolap + "', para_skolat = '" + skolat + "', para_kasa = '" + kasa +
           "', para_bankai = '" + bankai + "', para_darbuotojai = '" + darbuotojai + "'");
}

// A journal row of a kind (NULL for none) on an account, with a text.
void journal(Bench& b, const std::string& id, const std::string& kind, const std::string& account,
             const std::string& text = "") {
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_tipas, bz_turinys) VALUES ('" + id +
           "', '" + id + "', '20141120', '" + account + "', 10, " + (kind == "NULL" ? kind : "'" + kind + "'") +
           ", N'" + text + "')");
}

TEST(V3x377, RowsCountInTheClientPositionByKindAccountAndText) {
    Bench b(Before{"3.77"});
    settings(b, "241", "443", "271", "272", "276");
    struct Case {
        const char *id, *kind, *account, *text;
    };
    for (const Case& c : std::vector<Case>{{"T377101", "PAR", "2411", ""},
                                           {"T377102", "PAR", "611", ""},
                                           {"T377103", "SER", "241", ""},
                                           {"T377104", "PIR", "2411", ""},
                                           {"T377105", "PIG", "4431", ""},
                                           {"T377106", "MOK", "2721", ""},
                                           {"T377107", "MOK", "2761", ""},
                                           {"T377108", "MOK", "241", ""},
                                           {"T377109", "POS", "271", ""},
                                           {"T377110", "POS", "2711", ""},
                                           {"T377111", "", "271", "Likutis"},
                                           {"T377112", "NULL", "4431", "Skolos grąžinimas"},
                                           {"T377113", "NULL", "241", "Pardavimas"},
                                           {"T377114", "NUR", "241", "likutis"}})
        journal(b, c.id, c.kind, c.account, c.text);
    b.run("3.77");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // The demo firm's rows (balances without a kind, receipts on the register's account and on
    // another, a purchase, a sale return and a purchase on the customers' account) and the cases.
    EXPECT_EQ(b.rows("SELECT RTRIM(bz_id) + ' ' + STR(bz_kln_poz, 1) FROM bzurnalas WHERE bz_id LIKE '93770%' "
                     "OR bz_id LIKE 'T377%' OR bz_id IN ('9352001', '9352002') ORDER BY bz_id"),
              (Rows{"9352001 1", "9352002 0", "9377001 1", "9377002 1", "9377003 0", "9377004 0", "9377005 1",
                    "9377006 0", "9377007 1", "T377101 1", "T377102 0", "T377103 1", "T377104 0", "T377105 1",
                    "T377106 1", "T377107 1", "T377108 0", "T377109 1", "T377110 0", "T377111 1", "T377112 1",
                    "T377113 0", "T377114 0"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_kln_poz IS NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('bzurnalas') AND name = 'bz_kln_poz'"), "1");

    // Flags are worked out once: a flag set by hand and a row posted since stay as they are.
    b.exec("UPDATE bzurnalas SET bz_kln_poz = 1 WHERE bz_id = 'T377102'");
    journal(b, "T377115", "PAR", "241");
    EXPECT_EQ(b.run("3.77"), Rows{"Tikrinama versija v3.77 Versija ideta 2014.11.25"});
    EXPECT_EQ(b.rows("SELECT STR(bz_kln_poz, 1) FROM bzurnalas WHERE bz_id IN ('T377102', 'T377115') ORDER BY bz_id"),
              (Rows{"1", "0"}));
}

// Each setting is one prefix: an empty one begins every account, a list of prefixes none.
TEST(V3x377, SettingsAreTakenAsOnePrefixEach) {
    struct Case {
        const char *kasa, *bankai, *darbuotojai;
        Rows flags;  // of the payment rows on 271, 272 and 611
    };
    for (const Case& c : std::vector<Case>{{"271", "272", "", {"1", "1", "1"}},
                                           {"271,272", "999", "998", {"0", "0", "0"}}}) {
        SCOPED_TRACE(c.kasa);
        Bench b(Before{"3.77"});
        settings(b, "241", "443", c.kasa, c.bankai, c.darbuotojai);
        journal(b, "T377201", "MOK", "271");
        journal(b, "T377202", "MOK", "272");
        journal(b, "T377203", "MOK", "611");
        // Registers without an account match no receipt row without one.
        b.exec("INSERT INTO eka (eka_id, eka_pav, eka_spl_id) VALUES ('E1', 'Be sąskaitos', NULL), ('E2', 'Tuščia', '')");
        journal(b, "T377204", "POS", "");
        b.run("3.77");
        EXPECT_EQ(b.rows("SELECT STR(bz_kln_poz, 1) FROM bzurnalas WHERE bz_id LIKE 'T37720[123]' ORDER BY bz_id"), c.flags);
        EXPECT_EQ(b.value("SELECT bz_kln_poz FROM bzurnalas WHERE bz_id = 'T377204'"), "0");
    }
}

// The balance confirmation as the customer reads it, once its placeholders are filled; every run
// writes the texts again on every template of its form and report.
TEST(V3x377, BalanceConfirmationReadsAsALetterToTheCustomer) {
    Bench b(Before{"3.77"});
    b.run("3.77");
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas, sab_text0) VALUES "
           "('Kopija', 'at_buh_kln', 'at_buh_kln2', 'taisyta')");
    b.exec("UPDATE sablonai SET sab_text3 = 'taisyta' WHERE sab_rep_reportas = 'at_buh_kln2'");
    b.run("3.77");
    ASSERT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'at_buh_kln' AND sab_rep_reportas = 'at_buh_kln2'"),
              "2");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'at_buh_kln2' AND (CAST(sab_text0 AS "
                      "varchar(1000)) = 'taisyta' OR CAST(sab_text3 AS varchar(1000)) = 'taisyta')"),
              "0");

    tk::Functions f = tk::general_functions(b.s);
    f.add("skai1", 1, 3, [](const tk::Args& a, tk::Scope&) -> db::Value {
        return "žodžiais " + a[0].text() + " " + a[1].text();
    });
    tk::Variables v;
    v.set("rek_pav", "UAB Testas  ");
    v.set("kln_pav", "Jonaitis Jonas");
    v.set("para_21", "EUR  ");
    v.set("lik_pabaigai_kre", db::Decimal::of("1234.5"));
    v.set("lik_pabaigai_deb", db::Decimal::of("80"));
    Rows read;
    for (const char* name : {"Jonaitis ir Ko", "  "}) {
        v.set("kln_pav1", name);
        for (int i = 0; i < 4; ++i) {
            std::vector<std::string> problems;
            read.push_back(tk::text0(b.value("SELECT sab_text" + std::to_string(i) + " FROM sablonai WHERE sab_pav = "
                                             "'Kopija'"),
                                     v, f, &problems));
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }
    EXPECT_EQ(read, (Rows{
        "Prašome patvirtinti 2026.01.15 dienai šiame akte nurodytą likutį.",
        "Pagal mūsų apskaitos duomenis 2026.01.15 dienai UAB Testas skolinga Jonaitis ir Ko 1234.50 EUR "
        "(žodžiais 1234.5 EUR).",
        "Pagal mūsų apskaitos duomenis 2026.01.15 dienai Jonaitis ir Ko skolingas (-a) UAB Testas 80.00 EUR "
        "(žodžiais 80 EUR).",
        "Prašome akto vieną egzempliorių pasirašyti, patvirtinti antspaudu ir per 10 dienų grąžinti mums.",
        "Prašome patvirtinti 2026.01.15 dienai šiame akte nurodytą likutį.",
        "Pagal mūsų apskaitos duomenis 2026.01.15 dienai UAB Testas skolinga Jonaitis Jonas 1234.50 EUR "
        "(žodžiais 1234.5 EUR).",
        "Pagal mūsų apskaitos duomenis 2026.01.15 dienai Jonaitis Jonas skolingas (-a) UAB Testas 80.00 EUR "
        "(žodžiais 80 EUR).",
        "Prašome akto vieną egzempliorių pasirašyti, patvirtinti antspaudu ir per 10 dienų grąžinti mums.",
    }));
}

// The local table of delivery terms: a code that is stored (whatever blanks surround it locally)
// keeps its name, a name too long for the catalogue fails alone, the other codes are added.
TEST(V3x381, DeliveryTermsAreAddedFromTheLocalTableWhereMissing) {
    Bench b(Before{"3.81"});
    b.exec("CREATE TABLE pristatymo (prist_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, prist_pav char(50) COLLATE "
           "Lithuanian_CI_AS NULL DEFAULT (''), prist_idata datetime NULL, prist_rdata datetime NULL, prist_ivede "
           "char(10) NULL, prist_koregavo char(10) NULL)");
    b.exec("INSERT INTO pristatymo (prist_id, prist_pav) VALUES ('EXW', 'Mūsų pavadinimas')");
    dbf::write_table(b.workdir / "tmp" / "prist.dbf",
                     dbf::parse_text("dbf dbase3 1257\nfield prist_id C(10)\nfield prist_pav C(60)\nrows\n"
                                     " EXW\tFranko įmonė\n"
                                     "ZZZ\t" + std::string(51, 'x') + "\n"
                                     "FCA \t  Franko vežėjas  \n",
                                     "prist"));
    b.run("3.81");
    EXPECT_EQ(b.rows("SELECT prist_id, prist_pav, ISNULL(prist_ivede, '-') FROM pristatymo ORDER BY prist_id"),
              (Rows{"EXW|Mūsų pavadinimas|-", "FCA|Franko vežėjas|-"}));
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(b.rec.dialogs()[0].caption, "SQL klaida");
    EXPECT_TRUE(tk::indeksaspk(b.s, "pristatymo", "prist_id"));
    // Documents that exist name no delivery terms; a code the catalogue lacks is refused.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_prist_id IS NOT NULL"), "0");
    EXPECT_THROW(b.exec("UPDATE pardavimai_h SET parh_prist_id = 'ZZZ'"), std::exception);
    b.exec("UPDATE pardavimai_h SET parh_prist_id = 'FCA'");
}

TEST(V3x381, WithoutItsLocalTableTheStepStopsBeforeAnyChange) {
    Bench b(Before{"3.81"});
    std::filesystem::remove(b.workdir / "tmp" / "prist.dbf");
    EXPECT_THROW(b.run("3.81"), ui::Stop);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'pristatymo'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'pirh_prist_id'"), "0");
}

// Opening balances of installation JE9082: one entry per balance, on the customers' or suppliers'
// account, flagged by the settings; a balance whose amount a row of that day has for its client is
// not booked, and another client's row of the same amount does not count.
TEST(V3x382, OpeningBalancesAreBookedOnceForOneInstallation) {
    struct Case {
        const char *installation, *skolat;
        Rows rows;  // client | account | debit | credit | flag
    };
    for (const Case& k : std::vector<Case>{
             {"JE9082", "443",
              {"A|2411|0.00|150.00|1", "B|2411|200.00|0.00|1", "B|4431|0.00|80.00|1", "D|4431|35.00|0.00|1",
               "E|2411|200.00|0.00|1", "F|2411|75.00|0.00|1"}},
             {"JE9082", "442",
              {"A|2411|0.00|150.00|1", "B|2411|200.00|0.00|1", "B|4431|0.00|80.00|0", "D|4431|35.00|0.00|0",
               "E|2411|200.00|0.00|1", "F|2411|75.00|0.00|1"}},
             {"JE9083", "443", {}}}) {
        SCOPED_TRACE(std::string(k.installation) + " " + k.skolat);
        Bench b(Before{"3.82"});
        b.exec("UPDATE para SET para_82 = '" + std::string(k.installation) + "', para_skolap = '241', para_skolat = '" +
               k.skolat + "'");
        // The demo firm's clients A < B < D < C by id, and two of our own, E and F.
        const std::string a = b.value("SELECT MIN(kln_id) FROM klientai");
        const std::string bb = b.value("SELECT MIN(kln_id) FROM klientai WHERE kln_id > '" + a + "'");
        const std::string c = b.value("SELECT MAX(kln_id) FROM klientai");
        const std::string d = b.value("SELECT MAX(kln_id) FROM klientai WHERE kln_id < '" + c + "'");
        b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('_E', 'Antras tos pačios sumos'), ('_F', 'Trečias')");
        // A has a negative receivable, B both balances, D a negative payable, E the same receivable
        // as B; C's 75 is already on a row of that day for C (on another account, as a negative
        // credit), which does not book F's 75 too.
        b.exec("UPDATE klientai SET kln_skolap = 0, kln_skolat = NULL");
        b.exec("UPDATE klientai SET kln_skolap = -150 WHERE kln_id = '" + a + "'");
        b.exec("UPDATE klientai SET kln_skolap = 200, kln_skolat = 80 WHERE kln_id = '" + bb + "'");
        b.exec("UPDATE klientai SET kln_skolat = -35 WHERE kln_id = '" + d + "'");
        b.exec("UPDATE klientai SET kln_skolap = 75 WHERE kln_id IN ('" + c + "', '_F')");
        b.exec("UPDATE klientai SET kln_skolap = 200 WHERE kln_id = '_E'");
        b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_kln_id, bz_debetas, bz_kreditas) VALUES "
               "('9382001', '9382001', '20141231', '500', '" + c + "', 0, -75)");
        b.run("3.82");
        const std::string booked = "FROM bzurnalas WHERE bz_turinys = 'Pradinė skola'";
        auto who = [&] {
            return b.rows("SELECT CASE bz_kln_id WHEN '" + a + "' THEN 'A' WHEN '" + bb + "' THEN 'B' WHEN '" + c +
                          "' THEN 'C' WHEN '" + d + "' THEN 'D' WHEN '_E' THEN 'E' WHEN '_F' THEN 'F' ELSE '?' END + "
                          "'|' + RTRIM(bz_spl_id) + '|' + CAST(bz_debetas AS varchar(20)) + "
                          "'|' + CAST(bz_kreditas AS varchar(20)) + '|' + STR(bz_kln_poz, 1) " + booked + " ORDER BY 1");
        };
        EXPECT_EQ(who(), k.rows);
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        if (k.rows.empty()) continue;
        // Each balance is an entry of its own, numbered by the counters, dated the last day of 2014.
        EXPECT_EQ(b.value("SELECT COUNT(DISTINCT bz_nr) " + booked), std::to_string(k.rows.size()));
        EXPECT_EQ(b.value("SELECT COUNT(*) " + booked + " AND bz_data = '20141231' AND bz_ivede = 'tester' AND "
                          "bz_idata = '20260115 10:30' AND bz_id = (SELECT RTRIM(CAST(MAX(nr_reiksme) AS varchar(10))) FROM "
                          "nraktai WHERE nr_lentele = 'bzurnalas') AND bz_nr = (SELECT RTRIM(CAST(MAX(nr_reiksme) AS "
                          "varchar(10))) FROM nraktai WHERE nr_lentele = 'bz_nr')"),
                  "1");
        b.run("3.82");
        EXPECT_EQ(who(), k.rows);
    }
}

// The litas rate after the changeover, exactly, in the run that gives rates six decimals: a rate
// valid from the first day of 2015 is one of those.
TEST(V3x384, TheLitasRateIsFixedOnlyInTheRunThatWidensTheRates) {
    struct Case {
        const char *base, *from;  // the base currency; "" when the rates have six decimals already
        bool after_changeover;    // LTL rates valid from 2015 exist (from 2015-01-01 and 2015-01-05)
        std::string line;
        Rows rates;
    };
    for (const Case& c : std::vector<Case>{
             {"LTL", "10,4", true, "",
              {"EUR|20040101|3.452800", "LTL|20141231|1.000000", "LTL|20150101|1.000000", "LTL|20150105|1.000000"}},
             {"EUR", "10,4", true, "Pakoreguojamas LTL kursas po 2015.01.01",
              {"EUR|20040101|3.452800", "LTL|20141231|1.000000", "LTL|20150101|0.289620", "LTL|20150105|0.289620"}},
             {"EU", "10,4", false, "Pakoreguojamas LTL kursas", {"EUR|20040101|3.452800", "LTL|20141231|0.289620"}},
             {"EUR", "12,6", true, "",
              {"EUR|20040101|3.452800", "LTL|20141231|1.000000", "LTL|20150101|1.000000", "LTL|20150105|1.000000"}}}) {
        SCOPED_TRACE(std::string(c.base) + " " + c.from);
        Bench b(Before{"3.84"});
        b.exec("UPDATE para SET para_21 = '" + std::string(c.base) + "'");
        b.exec("INSERT INTO kursas (kur_val_id, kur_galioja, kur_kursas) VALUES ('LTL', '20141231', 1)");
        if (c.after_changeover)
            b.exec("INSERT INTO kursas (kur_val_id, kur_galioja, kur_kursas) VALUES ('LTL', '20150101', 1), "
                   "('LTL', '20150105', 1)");
        if (std::string(c.from) == "12,6") b.exec("ALTER TABLE kursas ALTER COLUMN kur_kursas numeric(12,6)");
        auto lines = b.run("3.84");
        bool widened = std::string(c.from) == "10,4";
        EXPECT_EQ(lines.size() > 1 && lines[1] == "Prapleciamas laukas kur_kursas , lentelei:kursas", widened);
        EXPECT_EQ(lines.size() > 2 && lines[2] == c.line, !c.line.empty());
        EXPECT_EQ(b.rows("SELECT RTRIM(kur_val_id) + '|' + CONVERT(varchar(8), kur_galioja, 112) + '|' + "
                         "CAST(kur_kursas AS varchar(20)) FROM kursas ORDER BY kur_val_id, kur_galioja"),
                  c.rates);
        EXPECT_EQ(b.value("SELECT NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'kursas' AND "
                          "COLUMN_NAME = 'kur_kursas'"),
                  "6");
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        // A second run finds six decimals and changes no rate.
        b.exec("UPDATE kursas SET kur_kursas = 1 WHERE kur_val_id = 'LTL'");
        EXPECT_EQ(b.run("3.84"), Rows{"Tikrinama versija v3.84 Versija ideta 2015.01.22"});
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM kursas WHERE kur_val_id = 'LTL' AND kur_kursas <> 1"), "0");
    }
}

}  // namespace
