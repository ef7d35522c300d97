// What steps 5.00 to 5.30 leave: the handed-over quantities and promotion kinds of sale lines, the
// advance dates, the old character keys dropped with the minimum quantities reset by their share,
// the net prices derived again from the gross ones, the SMTP login's width and the owner of the
// customer's letter (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"
#include "upgrade/v5x/old_keys_520.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::change_lines;
using Rows = std::vector<std::string>;

// A document row keyed by text until the key conversion makes its key an identity: the text key is
// given only while the column is text. Gives the key of the new row.
std::string insert_document(Bench& b, const std::string& table, const std::string& key, const std::string& text_key,
                            const std::string& columns, const std::string& values) {
    bool identity = b.value("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = '" + table +
                            "' AND COLUMN_NAME = '" + key + "'") == "int";
    if (identity) {
        b.exec("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")");
        return b.value("SELECT MAX(" + key + ") FROM " + table);
    }
    b.exec("INSERT INTO " + table + " (" + key + ", " + columns + ") VALUES ('" + text_key + "', " + values + ")");
    return text_key;
}

// A promotion with one line per (id, net, gross) of a product.
void promotion(Bench& b, const std::vector<std::vector<std::string>>& lines) {
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav, akch_nr) VALUES ('A500', 'Vasara', 'A500')");
    for (const auto& l : lines)
        b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id, akcd_kaina, akcd_kainap) VALUES ('" + l[0] +
               "', 'A500', (SELECT MIN(pre_id) FROM prekes), " + l[1] + ", " + l[2] + ")");
}

TEST(V5x500, Step500HandsOverWhatWasSoldAndLeavesAColumnThatIsThere) {
    Bench b(Before{"5.00"});
    b.exec("UPDATE pardavimai_d SET pard_parduota = NULL WHERE pard_id = (SELECT MIN(pard_id) FROM pardavimai_d)");
    b.run("5.00");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_atiduota = pard_parduota"),
              b.value("SELECT COUNT(*) - 1 FROM pardavimai_d"));
    EXPECT_EQ(b.rows("SELECT pard_atiduota FROM pardavimai_d WHERE pard_parduota IS NULL"), Rows{"NULL"});
    EXPECT_TRUE(tk::indeksas(b.s, "pardavimai_d", "pard_atiduota"));

    // A database that has the column keeps what it holds and gets only the missing index.
    Bench c(Before{"5.00"});
    c.exec("ALTER TABLE pardavimai_d ADD pard_atiduota numeric(10,3) NULL");
    EXPECT_EQ(change_lines(c.run("5.00")), Rows{"Pridedamas indelsas pard_atiduota , lentelei:pardavimai_d"});
    EXPECT_EQ(c.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_atiduota IS NOT NULL"), "0");
}

TEST(V5x500, Step515KindOfPromotionPriceByLinkAndCard) {
    Bench b(Before{"5.15"});
    // The line '0' stands for none, whatever the catalogue holds under that key.
    promotion(b, {{"A5001", "10", "12.10"}, {"0", "10", "12.10"}});
    // Four sale lines of four sales: linked on a sale without a card, with one, with a flag that is
    // neither, and the link '0' that stands for none.
    Rows ids = b.rows("SELECT TOP 4 pard_id FROM pardavimai_d d WHERE pard_id = (SELECT MIN(pard_id) FROM "
                      "pardavimai_d WHERE pard_parh_id = d.pard_parh_id) ORDER BY pard_id");
    ASSERT_EQ(ids.size(), 4u);
    const char* links[] = {"'A5001'", "'A5001'", "'A5001'", "'0'"};
    const char* cards[] = {"0", "1", "7", "1"};
    for (size_t i = 0; i < 4; ++i) {
        b.exec("UPDATE pardavimai_d SET pard_akcd_id = " + std::string(links[i]) + " WHERE pard_id = '" + ids[i] + "'");
        b.exec("UPDATE pardavimai_h SET parh_su_kortele = " + std::string(cards[i]) +
               " WHERE parh_id = (SELECT pard_parh_id FROM pardavimai_d WHERE pard_id = '" + ids[i] + "')");
    }
    b.run("5.15");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    Rows kinds;
    for (const std::string& id : ids)
        kinds.push_back(b.value("SELECT ISNULL(CONVERT(varchar(5), pard_akc_tipas), 'NULL') FROM pardavimai_d "
                                "WHERE pard_id = '" + id + "'"));
    EXPECT_EQ(kinds, (Rows{"1", "2", "NULL", "0"}));
    // Every line without a link gets 0; the promotion's rows their empty bar code and flags.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_akc_tipas IS NULL"), "1");
    EXPECT_EQ(b.rows("SELECT '[' + RTRIM(akcd_barkodas) + ']', akcd_print FROM akcijos_d"), (Rows{"[]|0", "[]|0"}));
    EXPECT_EQ(b.rows("SELECT akch_subarkodu FROM akcijos_h"), Rows{"0"});
    // The kinds belong to the run that adds the column.
    b.exec("UPDATE pardavimai_d SET pard_akc_tipas = 5");
    EXPECT_EQ(change_lines(b.run("5.15")), Rows{});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_akc_tipas <> 5"), "0");
}

TEST(V5x500, AdvancesTakeTheDateOfTheirDocumentOnce) {
    Bench b(Before{"5.17"});
    const std::string sale = "(SELECT MAX(parh_id) FROM pardavimai_h WHERE parh_patvirtinta = 1)";
    // The demo firm's advance of the day before its sale and one without a date; the settings
    // switch para_145 off.
    b.exec("INSERT INTO mok_avansas (mav_id, mav_data, mav_parh_id) SELECT 'U500V2', NULL, " + sale);
    b.exec("UPDATE para SET para_145 = 0");
    const std::string advances = "SELECT RTRIM(a.mav_id), CASE WHEN a.mav_data = h.parh_data THEN 'as sale' ELSE "
                                 "ISNULL(CONVERT(char(10), a.mav_data, 102), 'NULL') END FROM mok_avansas a JOIN "
                                 "pardavimai_h h ON h.parh_id = a.mav_parh_id WHERE a.mav_id LIKE '_500V%' ORDER BY 1";
    EXPECT_NE(b.rows(advances)[0], "D500V1|as sale");
    b.run("5.17");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows(advances), (Rows{"D500V1|as sale", "U500V2|NULL"}));
    EXPECT_EQ(b.value("SELECT para_145 FROM para"), "1");
    // The advance of a purchase of another day (the demo firm's D371V1) is dated as the purchase.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mok_avansas a JOIN pirkimai_h h ON h.pirh_id = a.mav_pirh_id "
                      "WHERE a.mav_id = 'D371V1' AND a.mav_data = h.pirh_data"),
              "1");
    // 5.18 and 5.19 find nothing more to change.
    const std::string all = "SELECT RTRIM(mav_id), ISNULL(CONVERT(char(10), mav_data, 102), 'NULL') FROM mok_avansas "
                            "ORDER BY mav_id";
    Rows after = b.rows(all);
    b.run("5.18");
    b.run("5.19");
    EXPECT_EQ(b.rows(all), after);
}

TEST(V5x500, Step518WarehouseCodesInUpperCaseOnlyForItsInstallation) {
    // table | column | the letter case after 5.18 on the installation H9051
    const std::vector<std::vector<std::string>> cases = {
        {"pardavimai_h", "parh_san_id", "B"}, {"pirkimai_h", "pirh_san_id", "B"}, {"fifas", "fif_san_id", "B"},
        {"likuciai", "lik_san_id", "B"},      {"perkelimai_h", "perh_san1_id", "b"}};
    for (const char* code : {"H9051", "H905"}) {
        Bench b(Before{"5.18"});
        b.exec(std::string("UPDATE para SET para_82 = '") + code + "'");
        for (const auto& c : cases) b.exec("UPDATE " + c[0] + " SET " + c[1] + " = 'b' WHERE " + c[1] + " = 'B'");
        b.run("5.18");
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        bool upper = std::string(code) == "H9051";
        for (const auto& c : cases) {
            // Read back as stored: the database compares codes whatever their letter case.
            std::string want = upper && c[2] == "B" ? "B" : "b";
            for (const std::string& code_now : b.rows("SELECT RTRIM(" + c[1] + ") FROM " + c[0] + " WHERE " + c[1] + " = 'B'"))
                EXPECT_EQ(code_now, want) << code << " " << c[0];
        }
    }
}

// Products: `all` in the catalogue, of which `ones` carry the minimum quantity 1 and the rest 5.
void catalogue(Bench& b, int all, int ones) {
    int have = std::stoi(b.value("SELECT COUNT(*) FROM prekes"));
    std::string values;
    for (int i = have; i < all; ++i)
        values += (values.empty() ? "" : ", ") + std::string("('U5") + std::to_string(10000 + i) + "', 'Preke', 1)";
    if (!values.empty()) b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES " + values);
    b.exec("UPDATE prekes SET pre_min_kiekis = 5");
    if (ones > 0)
        b.exec("UPDATE prekes SET pre_min_kiekis = 1 WHERE pre_id IN (SELECT TOP " + std::to_string(ones) +
               " pre_id FROM prekes ORDER BY pre_id)");
}

TEST(V5x500, Step520ResetsTheMinimumQuantitiesWhereNearlyEveryProductCarriesOne) {
    struct Case {
        int all, ones;
        bool reset;
    };
    for (const Case& c : {Case{100, 95, true}, Case{110, 100, true}, Case{111, 100, false}, Case{100, 80, false},
                          Case{100, 0, false}}) {
        Bench b(Before{"5.20"});
        catalogue(b, c.all, c.ones);
        b.run("5.20");
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        Rows want{"0.000|" + std::to_string(c.all)};
        if (!c.reset) want = {"1.000|" + std::to_string(c.ones), "5.000|" + std::to_string(c.all - c.ones)};
        if (!c.reset && c.ones == 0) want = {"5.000|" + std::to_string(c.all)};
        EXPECT_EQ(b.rows("SELECT pre_min_kiekis, COUNT(*) FROM prekes GROUP BY pre_min_kiekis ORDER BY 1"), want)
            << c.all << " products, " << c.ones << " with 1";
    }
}

TEST(V5x500, Step520SetsItsInstallationsSwitch) {
    for (const char* code : {"3170284", "317028"}) {
        Bench b(Before{"5.20"});
        b.exec(std::string("UPDATE para SET para_82 = '") + code + "', para_117 = 1");
        b.run("5.20");
        EXPECT_EQ(b.value("SELECT para_117 FROM para"), std::string(code) == "3170284" ? "3" : "1") << code;
    }
}

void add_old(Bench& b, const std::string& table, const std::string& column) {
    if (!tk::laukas(b.s, table, column))
        b.exec("ALTER TABLE " + table + " ADD " + column + " char(10) COLLATE Lithuanian_CI_AS NULL");
}

TEST(V5x500, Step520DropsTheOldKeysOfItsTablesAndKeepsTheOthers) {
    Bench b(Before{"5.20"});
    Rows want;
    for (const auto& t : upgrade::v5::kOldKeys520)
        for (const char* c : t.columns) {
            add_old(b, t.table, c);
            want.push_back("trinamas laukas " + std::string(c));
        }
    ASSERT_EQ(want.size(), 44u);
    // One with its default and an index named like it, as a database may hold it; and old keys of
    // tables whose keys stay.
    b.exec("ALTER TABLE pardavimai_d ADD CONSTRAINT DF_pard_id_old DEFAULT ('') FOR pard_id_old");
    b.exec("CREATE NONCLUSTERED INDEX pard_id_old ON pardavimai_d (pard_id_old)");
    add_old(b, "mokejimai_h", "mokh_id_old");
    add_old(b, "servisas_h", "serh_id_old");
    Rows lines = b.run("5.20");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    want.insert(want.begin(), "Pridedamas indeksas pird_pirk , lentelei:pirkimai_d");
    EXPECT_EQ(change_lines(lines), want);
    for (const auto& t : upgrade::v5::kOldKeys520)
        for (const char* c : t.columns) EXPECT_FALSE(tk::laukas(b.s, t.table, c)) << c;
    EXPECT_FALSE(tk::fk(b.s, "DF_pard_id_old"));
    EXPECT_TRUE(tk::laukas(b.s, "mokejimai_h", "mokh_id_old"));
    EXPECT_TRUE(tk::laukas(b.s, "servisas_h", "serh_id_old"));
    EXPECT_EQ(change_lines(b.run("5.20")), Rows{});
}

TEST(V5x500, Step520GoesOnPastAnOldKeyThatCannotBeDropped) {
    Bench b(Before{"5.20"});
    add_old(b, "pardavimai_d", "pard_id_old");
    add_old(b, "pardavimai_d", "pard_parh_id_old");
    add_old(b, "pardavimai_h", "parh_id_old");
    // An index of another name still uses the second.
    b.exec("CREATE NONCLUSTERED INDEX ix_senas ON pardavimai_d (pard_parh_id_old)");
    b.run("5.20");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(b.rec.dialogs()[0].caption, "SQL klaida");
    EXPECT_FALSE(tk::laukas(b.s, "pardavimai_d", "pard_id_old"));
    EXPECT_TRUE(tk::laukas(b.s, "pardavimai_d", "pard_parh_id_old"));
    EXPECT_FALSE(tk::laukas(b.s, "pardavimai_h", "parh_id_old"));
}

TEST(V5x500, Step526DerivesNetPricesAgainFromGrossOnes) {
    Bench b(Before{"5.26"});
    // Promotion lines: a net price that disagrees, one that agrees, one of a product of 9 % VAT (the
    // promotion's fixed 21 % applies to it as well) and one whose cents agree.
    promotion(b, {{"A5001", "10.50", "12.10"}, {"A5002", "10.00", "12.10"}, {"A5003", "10.00", "10.90"},
                  {"A5004", "10.004", "12.10"}});
    b.exec("UPDATE prekes SET pre_pvm = 9 WHERE pre_id = (SELECT MIN(pre_id) FROM prekes)");
    // Sale lines: VAT 9 with the gross price as net, and one that agrees at its own rate.
    Rows lines = b.rows("SELECT TOP 2 pard_id FROM pardavimai_d ORDER BY pard_id");
    b.exec("UPDATE pardavimai_d SET pard_pvm = 9, pard_pard = 10.90, pard_pardp = 10.90 WHERE pard_id = '" + lines[0] + "'");
    b.exec("UPDATE pardavimai_d SET pard_pvm = 9, pard_pard = 10, pard_pardp = 10.90 WHERE pard_id = '" + lines[1] + "'");
    const std::string others = "SELECT COUNT(*) FROM pardavimai_d WHERE pard_id NOT IN ('" + lines[0] + "', '" +
                               lines[1] + "') AND ROUND(pard_pard * (pard_pvm / 100 + 1), 2) <> ROUND(pard_pardp, 2)";
    ASSERT_EQ(b.value(others), "0");
    b.run("5.26");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    const std::string promotions = "SELECT RTRIM(akcd_id), akcd_kaina FROM akcijos_d ORDER BY akcd_id";
    const Rows want{"A5001|10.000000", "A5002|10.000000", "A5003|9.008264", "A5004|10.004000"};
    EXPECT_EQ(b.rows(promotions), want);
    const std::string sale = "SELECT pard_pard FROM pardavimai_d WHERE pard_id IN ('" + lines[0] + "', '" + lines[1] +
                             "') ORDER BY pard_id";
    EXPECT_EQ(b.rows(sale), (Rows{"10.000000", "10.000000"}));
    EXPECT_EQ(b.value(others), "0");
    // Every run repairs what fails the test again, and what agrees stays.
    b.exec("UPDATE akcijos_d SET akcd_kaina = 11 WHERE akcd_id = 'A5002'");
    b.run("5.26");
    EXPECT_EQ(b.rows(promotions), want);
    EXPECT_EQ(b.rows(sale), (Rows{"10.000000", "10.000000"}));
}

// Gives filialai.fil_smtp_user the column of a case: its type, and a named default or none.
void smtp_user(Bench& b, const std::string& type, const std::string& default_name) {
    if (tk::laukas(b.s, "filialai", "fil_smtp_user")) {
        std::string df = tk::df(b.s, "filialai", "fil_smtp_user");
        if (!df.empty()) b.exec("ALTER TABLE filialai DROP CONSTRAINT " + df);
        b.exec("ALTER TABLE filialai DROP COLUMN fil_smtp_user");
    }
    b.exec("ALTER TABLE filialai ADD fil_smtp_user " + type + " COLLATE Lithuanian_CI_AS NULL");
    if (!default_name.empty())
        b.exec("ALTER TABLE filialai ADD CONSTRAINT " + default_name + " DEFAULT ('x') FOR fil_smtp_user");
}

TEST(V5x500, Step527GivesTheSmtpLoginItsWidthAndKeepsItsDefault) {
    struct Case {
        std::string type, default_name, value;
        bool widened;
        std::string df_after;  // the default's name after the step
    };
    for (const Case& c : {Case{"char(30)", "DF_fil_smtp_user_senas", "vardas", true, "DF_fil_smtp_user_senas"},
                          Case{"char(30)", "", "vardas", true, "fil_smtp_user"},
                          Case{"varchar(50)", "", "vardas", false, ""},
                          Case{"char(50)", "DF_fil_50", "vardas", false, "DF_fil_50"},
                          Case{"varchar(60)", "", "vardas", true, "fil_smtp_user"}}) {
        Bench b(Before{"5.27"});
        smtp_user(b, c.type, c.default_name);
        b.exec("UPDATE filialai SET fil_smtp_user = '" + c.value + "'");
        Rows lines = change_lines(b.run("5.27"));
        EXPECT_TRUE(b.rec.dialogs().empty()) << c.type << ": " << b.rec.dialogs()[0].text;
        EXPECT_EQ(lines, c.widened ? Rows{"Prapleciamas laukas fil_smtp_user , lentelei:filialai"} : Rows{}) << c.type;
        EXPECT_EQ(tk::plotis_c(b.s, "filialai", "fil_smtp_user").integer(), 50) << c.type;
        EXPECT_EQ(tk::lower(tk::df(b.s, "filialai", "fil_smtp_user")), tk::lower(c.df_after)) << c.type;
        if (c.widened) {
            EXPECT_EQ(b.value("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'filialai' AND "
                              "COLUMN_NAME = 'fil_smtp_user'"),
                      "varchar");
            // The default is ' ' now: a new branch gets it.
            b.exec("INSERT INTO filialai (fil_pav) VALUES ('Naujas')");
            EXPECT_EQ(b.value("SELECT '[' + fil_smtp_user + ']' FROM filialai WHERE fil_pav = 'Naujas'"), "[ ]") << c.type;
            EXPECT_EQ(b.value("SELECT COUNT(*) FROM filialai WHERE fil_smtp_user = '" + c.value + "'"),
                      b.value("SELECT COUNT(*) - 1 FROM filialai"));
        }
    }
}

TEST(V5x500, Step527KeepsAColumnWhoseValuesDoNotFitAndItsDefault) {
    Bench b(Before{"5.27"});
    smtp_user(b, "varchar(60)", "DF_fil_60");
    const std::string long_login(55, 'a');
    b.exec("UPDATE filialai SET fil_smtp_user = '" + long_login + "'");
    b.run("5.27");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_EQ(tk::plotis_c(b.s, "filialai", "fil_smtp_user").integer(), 60);
    EXPECT_EQ(tk::lower(tk::df(b.s, "filialai", "fil_smtp_user")), "df_fil_60");
    EXPECT_EQ(b.value("SELECT MAX(LEN(fil_smtp_user)) FROM filialai"), "55");
}

TEST(V5x500, Step528KindOfPromotionPriceOfServiceLines) {
    Bench b(Before{"5.28"});
    promotion(b, {{"A5001", "10", "12.10"}});
    std::string order = insert_document(b, "servisas_h", "serh_id", "U500S1", "serh_data", "'20170901'");
    for (const char* link : {"NULL", "'A5001'"})
        insert_document(b, "servisas_d", "serd_id", std::string("U500S1") + (link[0] == 'N' ? "1" : "2"),
                        "serd_serh_id, serd_pre_id, serd_akcd_id",
                        "'" + order + "', (SELECT MIN(pre_id) FROM prekes), " + link);
    b.run("5.28");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT ISNULL(RTRIM(serd_akcd_id), 'NULL'), ISNULL(CONVERT(varchar(5), serd_akc_tipas), 'NULL') "
                     "FROM servisas_d ORDER BY ISNULL(serd_akcd_id, '')"),
              (Rows{"NULL|0", "A5001|NULL"}));
}

TEST(V5x500, Step530GivesTheLetterItsInstallationsOwner) {
    const std::string letter = "SELECT RTRIM(sab_savininkas) FROM sablonai WHERE sab_rep_forma = 'at_pskolos' AND "
                               "sab_rep_reportas = 'at_pskolos8'";
    {
        Bench b(Before{"5.30"});
        std::ofstream(b.workdir / "oxa.INI") << "[ODBC]\r\ndriver=SQL Server\r\n[ATNAUJINIMAS]\r\n"
                                                "at_pskolos8_savininkas= UAB \"Pavyzdys ir partneriai\" \r\n";
        b.run("5.30");
        EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
        EXPECT_EQ(b.rows(letter), Rows{"UAB \"Pavyzdys ir partneriai\""});
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_sab_id = (SELECT sab_id FROM sablonai WHERE "
                          "sab_rep_reportas = 'at_pskolos8')"),
                  b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_sab_id = (SELECT sab_id FROM sablonai WHERE "
                          "sab_rep_reportas = 'xls_pirk4')"));
    }
    // Without the setting the letter is a template of no owner.
    Bench b(Before{"5.30"});
    b.run("5.30");
    EXPECT_EQ(b.rows(letter), Rows{""});
}

TEST(V5x500, Step530AddsTheOwnerColumnWhereTemplatesLackIt) {
    Bench b(Before{"5.30"});
    std::string df = tk::df(b.s, "sablonai", "sab_savininkas");
    if (!df.empty()) b.exec("ALTER TABLE sablonai DROP CONSTRAINT " + df);
    b.exec("ALTER TABLE sablonai DROP COLUMN sab_savininkas");
    Rows lines = b.run("5.30");
    EXPECT_EQ(change_lines(lines), Rows{"Pridedamas laukas sab_savininkas , lentelei:sablonai"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_savininkas IS NULL"), "0");
}

}  // namespace
