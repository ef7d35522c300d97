// What steps 3.38 to 3.43 leave: promotions with their lines, counters and links from sales and
// service-order lines, the promotion's colour and warehouse, the width of sales-line notes and the
// customers of payment rows in the old journal (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "upgrade/step/bench.h"
#include "upgrade/v3x/step_dialogs.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::first_dialog;
using upgrade::testing::other_dialogs;
using Rows = std::vector<std::string>;

TEST(V3x338, PromotionTablesCountersAndLineLinks) {
    Bench b(Before{"3.38"});
    b.exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('akcijos_nr', 57)");
    std::string sales = b.value("SELECT COUNT(*) FROM pardavimai_d");
    std::string service = b.value("SELECT COUNT(*) FROM servisas_d");
    ASSERT_NE(sales, "0");
    b.run("3.38");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);

    // The counter that was there keeps its value; the two missing ones start at 0.
    EXPECT_EQ(b.rows("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'akcijos%' "
                     "ORDER BY nr_lentele"),
              (Rows{"akcijos_d|0", "akcijos_h|0", "akcijos_nr|57"}));
    // The columns in their order, and the defaults a row entered with its key alone takes.
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME + ' ' + DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS "
                     "WHERE TABLE_NAME = 'akcijos_d' ORDER BY ORDINAL_POSITION"),
              (Rows{"akcd_id char", "akcd_akch_id char", "akcd_pre_id char", "akcd_kaina numeric", "akcd_kainap numeric",
                    "akcd_kiekis numeric", "akcd_rdata datetime", "akcd_idata datetime", "akcd_ivede char",
                    "akcd_koregavo char"}));
    b.exec("INSERT INTO akcijos_h (akch_id) VALUES ('1')");
    EXPECT_EQ(b.rows("SELECT akch_prioritetas, akch_patvirtinta, DATALENGTH(akch_pastaba), "
                     "ISNULL(akch_pav, '-') FROM akcijos_h"),
              Rows{"0|0|250|-"});
    b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id) SELECT '1', '1', MIN(pre_id) FROM prekes");
    EXPECT_EQ(b.value("SELECT STR(akcd_kaina, 10, 6) + STR(akcd_kainap, 10, 6) + STR(akcd_kiekis, 8, 3) FROM akcijos_d"),
              "  0.000000  0.000000   0.000");

    // Existing lines name no promotion; the links accept a promotion line and refuse an unknown one.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_akcd_id IS NULL"), sales);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM servisas_d WHERE serd_akcd_id IS NULL"), service);
    b.exec("UPDATE pardavimai_d SET pard_akcd_id = '1' WHERE pard_id = (SELECT MIN(pard_id) FROM pardavimai_d)");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_akcd_id = '1'"), "1");
    EXPECT_ANY_THROW(b.exec("UPDATE pardavimai_d SET pard_akcd_id = 'NERA' WHERE pard_akcd_id = '1'"));
    EXPECT_ANY_THROW(b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id) VALUES ('2', 'NERA')"));
    EXPECT_ANY_THROW(b.exec("INSERT INTO akcijos_d (akcd_id, akcd_pre_id) VALUES ('3', 'NERA')"));

    EXPECT_EQ(b.rows("SELECT RTRIM(teif_tgr_id) + ' ' + RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'menu_ats_akc'"),
              Rows{"menu.ats Meniu->Atsargos->Akcijos"});
    EXPECT_EQ(b.rows("SELECT RTRIM(sab_rep_forma) + ' ' + RTRIM(sab_rep_reportas) FROM sablonai "
                     "WHERE sab_rep_reportas IN ('xls_pardk_dok1', 'xls_pard_dok1', 'xls_uzsakp_dok1', 'akc1') "
                     "OR sab_rep_forma = 'akcijos' ORDER BY sab_id"),
              (Rows{"pardk_dok xls_pardk_dok1", "pard_dok xls_pard_dok1", "pardk_dok xls_pard_dok1",
                    "uzsakp_dok xls_uzsakp_dok1", "akcijos akc1", "akcijos predok_k2"}));

    // Run again: the counter keeps what it reached, nothing is added.
    b.exec("UPDATE nraktai SET nr_reiksme = 3 WHERE nr_lentele = 'akcijos_h'");
    // The banner and the answers of the two script runs (neither script is shipped).
    EXPECT_EQ(b.run("3.38"), (Rows{"Tikrinama versija v3.38 Versija ideta 2013.12.06", ".F.", ".F."}));
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'akcijos_h'"), "3");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'akcijos'"), "2");
}

TEST(V3x338, HeaderThatCannotBeMadeLeavesTheLinesWithoutTheirKey) {
    Bench b(Before{"3.38"});
    b.exec("CREATE VIEW akcijos_h AS SELECT CAST('1' AS char(10)) AS akch_id");
    std::vector<std::string> lines = b.run("3.38");
    // The header's indexes are skipped, the lines' table and its key to the goods are made, and
    // the key to the header fails visibly.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas indeksas akch_nr , lentelei:akcijos_h"), 0);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'akcijos_d'"), "1");
    Rows dialogs = other_dialogs(b);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front().rfind("SQL klaida", 0), 0u) << dialogs.front();
    EXPECT_ANY_THROW(b.exec("INSERT INTO akcijos_d (akcd_id, akcd_pre_id) VALUES ('3', 'NERA')"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_akcd_id IS NOT NULL"), "0");
}

TEST(V3x338, PromotionColourAndWarehouse) {
    Bench b(Before{"3.39"});
    b.exec("INSERT INTO akcijos_h (akch_id, akch_nr) VALUES ('1', 'A-1')");
    b.run("3.39");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
    EXPECT_EQ(b.rows("SELECT akch_spalva, ISNULL(akch_san_id, '-') FROM akcijos_h"), Rows{"0|-"});
    b.exec("UPDATE akcijos_h SET akch_san_id = (SELECT MIN(san_id) FROM sandeliai)");
    EXPECT_ANY_THROW(b.exec("UPDATE akcijos_h SET akch_san_id = 'NERA'"));
    // Run again: a colour set meanwhile is not filled over.
    b.exec("UPDATE akcijos_h SET akch_spalva = NULL");
    b.run("3.39");
    EXPECT_EQ(b.value("SELECT ISNULL(STR(akch_spalva), '-') FROM akcijos_h"), "-");
}

TEST(V3x338, SalesLineNoteWidth) {
    struct Case {
        const char* before;  // the column's type before the step, empty: as the chain leaves it
        bool printed;
    };
    for (const Case& c : {Case{"", true}, Case{"char(100)", false}, Case{"char(120)", true}}) {
        Bench b(Before{"3.40"});
        if (*c.before)
            b.exec(std::string("ALTER TABLE pardavimai_d ALTER COLUMN pard_pastaba ") + c.before +
                   " COLLATE Lithuanian_CI_AS NULL");
        b.exec("UPDATE pardavimai_d SET pard_pastaba = 'pastaba' WHERE pard_id = (SELECT MIN(pard_id) FROM pardavimai_d)");
        Rows lines = b.run("3.40");
        EXPECT_EQ(lines.back() == "Prapleciamas laukas pard_pastaba , lentelei:pardavimai_d", c.printed) << c.before;
        EXPECT_TRUE(other_dialogs(b).empty()) << c.before << ": " << first_dialog(b);
        EXPECT_EQ(b.value("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE TABLE_NAME = 'pardavimai_d' AND COLUMN_NAME = 'pard_pastaba'"),
                  "100")
            << c.before;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_pastaba = 'pastaba'"), "1") << c.before;
    }
}

TEST(V3x338, PaymentRowsOfTheOldJournalTakeTheirEntrysCustomer) {
    Bench b(Before{"3.41"});
    // An entry whose only payment row with a customer names the blank one.
    b.exec("INSERT INTO klientai (kln_id) VALUES ('')");
    for (const char* r : {"'9341006', ' '", "'9341007', NULL"})
        b.exec(std::string("INSERT INTO bzurnalas (bz_id, bz_kln_id, bz_nr, bz_mokh_id) SELECT ") + r +
               ", 'M341-3', MIN(mokh_id) FROM mokejimai_h");
    const std::string rows = "SELECT RTRIM(bz_id), ISNULL('[' + RTRIM(bz_kln_id) + ']', '-') FROM bzurnalas "
                             "WHERE bz_nr LIKE 'M341-%' ORDER BY bz_id";
    std::string first = b.value("SELECT RTRIM(MIN(kln_id)) FROM klientai WHERE kln_id <> ''");
    std::string last = b.value("SELECT RTRIM(MAX(kln_id)) FROM klientai");
    const std::string others = "SELECT COUNT(*) FROM bzurnalas WHERE bz_nr NOT LIKE 'M341-%' AND bz_kln_id IS NULL";
    std::string untouched = b.value(others);
    b.run("3.41");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
    EXPECT_EQ(b.rows(rows), (Rows{"9341001|[" + first + "]", "9341002|[" + first + "]", "9341003|-",
                                  "9341004|[" + last + "]", "9341005|-", "9341006|[]", "9341007|-"}));
    EXPECT_EQ(b.value(others), untouched);

    // Run again: a row that has a customer keeps it, a payment row still without one gets it.
    b.exec("UPDATE bzurnalas SET bz_kln_id = '" + last + "' WHERE bz_id = '9341001'");
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr, bz_mokh_id) SELECT '9341008', 'M341-1', MIN(mokh_id) FROM mokejimai_h");
    b.run("3.41");
    Rows after = b.rows(rows);
    ASSERT_EQ(after.size(), 8u);
    after.pop_back();
    EXPECT_EQ(after, (Rows{"9341001|[" + last + "]", "9341002|[" + first + "]", "9341003|-", "9341004|[" + last + "]",
                           "9341005|-", "9341006|[]", "9341007|-"}));
    std::string added = b.value("SELECT RTRIM(bz_kln_id) FROM bzurnalas WHERE bz_id = '9341008'");
    EXPECT_TRUE(added == first || added == last) << added;
}

}  // namespace
