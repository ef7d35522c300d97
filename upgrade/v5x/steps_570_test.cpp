// What steps 5.70 to 5.85 leave on the demo firm, and their edge cases: promotion kinds, list and
// gross prices, search copies of codes, price tags and their marks, the cost object and the 21 %
// VAT repair of sales lines, the link of purchases to sales, the supplier of customer-order lines,
// the status and the rights of sales reports (their transcripts: upgrade/step/chain_test.cpp).
//
// Where a step needs a column that a step of 5.00 to 5.69 makes, the test adds it as that step
// does when the chain does not have it yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/fixers/fixers.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v5x/bench_rows.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::ensure_column;
using upgrade::testing::insert_keyed;
using Rows = std::vector<std::string>;

std::string dialogs(const Bench& b) {
    std::string all;
    for (const auto& d : b.rec.dialogs()) all += d.text + "\n";
    return all;
}

TEST(V5x570, PromotionKindsListPricesAndGrossPricesOfTheLinesThatUsedThem) {
    Bench b(Before{"5.70"});
    ensure_column(b, "akcijos_h", "akch_subarkodu", "int NULL DEFAULT (0) WITH VALUES");
    // Promotions by their flags (card, barcode): kinds 1, 2, 3 and 3; flags matching none keep none.
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav, akch_kortele, akch_subarkodu) VALUES "
           "('A1', 'Paprasta', 0, 0), ('A2', 'Kortelė', 1, 0), ('A3', 'Barkodas', 0, 1), ('A4', 'Abu', 1, 1), "
           "('A5', 'Kita', 2, 0), ('A6', 'Be požymių', NULL, NULL)");
    b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id, akcd_kaina, akcd_kainap) VALUES "
           "('L1', 'A1', '3', 4.95, 5.99), ('L2', 'A2', NULL, 1, 1.18)");
    b.exec("UPDATE pardavimai_d SET pard_akcd_id = 'L1' WHERE pard_id = (SELECT MIN(pard_id) FROM pardavimai_d)");
    insert_keyed(b, "servisas_h", "serh_id", "(serh_id, serh_data) VALUES (9701, '20181120')");
    insert_keyed(b, "servisas_d", "serd_id",
                 "(serd_id, serd_serh_id, serd_pre_id, serd_akcd_id) VALUES (9711, 9701, '3', 'L1'), (9712, 9701, '3', NULL)");
    b.run("5.70");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    EXPECT_EQ(b.rows("SELECT RTRIM(akch_id), ISNULL(CAST(akch_tipas AS varchar(5)), 'NULL') FROM akcijos_h ORDER BY akch_id"),
              (Rows{"A1|1", "A2|2", "A3|3", "A4|3", "A5|NULL", "A6|NULL"}));
    EXPECT_TRUE(tk::indeksas(b.s, "akcijos_h", "akch_tipas"));
    // The list prices are the product's price A; a line without a product gets none. No line number.
    EXPECT_EQ(b.rows("SELECT RTRIM(d.akcd_id), CASE WHEN d.akcd_kaina_k = p.pre_kaina_a AND d.akcd_kainap_k = p.pre_kaina_ap "
                     "THEN 'A' ELSE ISNULL(CAST(d.akcd_kaina_k AS varchar(20)), 'NULL') END, "
                     "ISNULL(CAST(d.akcd_eilnr AS varchar(5)), 'NULL') FROM akcijos_d d LEFT JOIN prekes p ON p.pre_id = "
                     "d.akcd_pre_id ORDER BY d.akcd_id"),
              (Rows{"L1|A|NULL", "L2|NULL|NULL"}));
    EXPECT_EQ(b.rows("SELECT pard_akc_pardp, COUNT(*) FROM pardavimai_d GROUP BY pard_akc_pardp ORDER BY 1"),
              (Rows{"0.0000|" + std::to_string(std::stoi(b.value("SELECT COUNT(*) FROM pardavimai_d")) - 1), "5.9900|1"}));
    EXPECT_EQ(b.rows("SELECT CAST(serd_id AS varchar(10)), serd_akc_pardp FROM servisas_d ORDER BY serd_id"),
              (Rows{"9711|5.9900", "9712|0.0000"}));

    // A second run fills nothing again: the kinds and prices the firm changed since stay.
    b.exec("UPDATE akcijos_h SET akch_tipas = 2 WHERE akch_id = 'A1'");
    b.exec("UPDATE servisas_d SET serd_akc_pardp = 7 WHERE serd_id = 9711");
    EXPECT_EQ(b.run("5.70"), (Rows{"Tikrinama versija v5.70 Versija ideta 2018.11.23", "Tvarko LIKP"}));
    EXPECT_EQ(b.value("SELECT akch_tipas FROM akcijos_h WHERE akch_id = 'A1'"), "2");
    EXPECT_EQ(b.value("SELECT serd_akc_pardp FROM servisas_d WHERE serd_id = 9711"), "7.0000");
}

// A kind that cannot be derived leaves no column half made: the next run makes it whole.
TEST(V5x570, APromotionKindThatCannotBeFilledLeavesTheColumnForTheNextRun) {
    Bench b(Before{"5.70"});
    // The barcode flag gone (with its index and default, which the server would not drop with it), so
    // that the kind cannot be worked out.
    if (tk::indeksas(b.s, "akcijos_h", "akch_subarkodu")) b.exec("DROP INDEX akcijos_h.akch_subarkodu");
    if (const std::string df = tk::df(b.s, "akcijos_h", "akch_subarkodu"); !df.empty())
        b.exec("ALTER TABLE akcijos_h DROP CONSTRAINT " + df);
    if (tk::laukas(b.s, "akcijos_h", "akch_subarkodu")) b.exec("ALTER TABLE akcijos_h DROP COLUMN akch_subarkodu");
    b.run("5.70");
    ASSERT_EQ(b.rec.dialogs().size(), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "akcijos_h", "akch_tipas"));
    EXPECT_FALSE(tk::indeksas(b.s, "akcijos_h", "akch_tipas"));
    b.exec("ALTER TABLE akcijos_h ADD akch_subarkodu int NULL DEFAULT (0) WITH VALUES");
    b.run("5.70");
    EXPECT_EQ(b.rec.dialogs().size(), 1u) << dialogs(b);
    EXPECT_TRUE(tk::indeksas(b.s, "akcijos_h", "akch_tipas"));
}

TEST(V5x571, CustomerOrderLinesWithoutAPromotionAreOfKind0) {
    Bench b(Before{"5.71"});
    // The link there already (an installation's own column): only its index and key come.
    b.exec("ALTER TABLE uzsakymaip_d ADD uzspd_akcd_id char(10) NULL");
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav) VALUES ('A1', 'Akcija')");
    b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id) VALUES ('L1', 'A1', '3'), ('0', 'A1', '3')");
    b.exec("UPDATE uzsakymaip_d SET uzspd_akcd_id = 'L1' WHERE uzspd_id = '1'");
    b.exec("UPDATE uzsakymaip_d SET uzspd_akcd_id = '0' WHERE uzspd_id = '2'");
    Rows lines = b.run("5.71");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedamas laukas uzspd_akcd_id , lentelei:uzsakymaip_d"), 0);
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymaip_d", "uzspd_akcd_id", "akcijos_d", "akcd_id"));
    EXPECT_EQ(b.rows("SELECT RTRIM(uzspd_id), ISNULL(CAST(uzspd_akc_tipas AS varchar(5)), 'NULL') FROM uzsakymaip_d "
                     "WHERE uzspd_id IN ('1', '2', '3') ORDER BY uzspd_id"),
              (Rows{"1|NULL", "2|0", "3|0"}));
}

TEST(V5x573, SearchCopiesOfCodesWithoutTheSeparatorsRebuiltOnEveryRun) {
    struct Case {
        const char* para_87;
        const char* product_copy;  // of the code "AB-12.3/4 " and the maker's code " X (1)"
        const char* maker_copy;
        const char* list_copy;  // of the price-list code "AB-12.3/4"
    };
    const Case cases[] = {
        {"(-./)", "AB1234", "X (1)", "AB1234"},  // the characters between the first and the last
        {"-.", "AB-12.3/4", "X (1)", "AB-12.3/4"},  // two characters take nothing out
        {"", "AB-12.3/4", "X (1)", "AB-12.3/4"},
    };
    for (const Case& c : cases) {
        Bench b(Before{"5.73"});
        b.exec(std::string("UPDATE para SET para_87 = '") + c.para_87 + "'");
        b.host_para["para_87"] = db::Value(std::string(c.para_87));
        b.exec("UPDATE prekes SET pre_code = 'AB-12.3/4 ', pre_gamkodas = ' X (1)' WHERE pre_id = '5'");
        b.exec("INSERT INTO kainynai_tiek_h (kaith_id, kaith_pav) VALUES ('K1', 'Kainynas')");
        b.exec("INSERT INTO kainynai_tiek_d (kaitd_kaith_id, kaitd_code, kaitd_gamkodas) VALUES ('K1', 'AB-12.3/4', ''), "
               "('K1', '', NULL)");
        b.run("5.73");
        // The search key's own routine now finds its columns: no dialog for any product.
        EXPECT_TRUE(b.rec.dialogs().empty()) << c.para_87 << "\n" << dialogs(b);
        EXPECT_EQ(b.rows("SELECT RTRIM(pre_code_p), RTRIM(pre_gamkodas_p) FROM prekes WHERE pre_id = '5'"),
                  (Rows{std::string(c.product_copy) + "|" + c.maker_copy}))
            << c.para_87;
        EXPECT_EQ(b.rows("SELECT RTRIM(kaitd_code_p), RTRIM(kaitd_gamkodas_p) FROM kainynai_tiek_d ORDER BY kaitd_id"),
                  (Rows{std::string(c.list_copy) + "|", "|"}))
            << c.para_87;
        // Every product's copies as the one-product routine makes them.
        const Rows all = b.rows("SELECT pre_id, pre_paieska, pre_code_p, pre_gamkodas_p FROM prekes ORDER BY pre_id");
        b.exec("UPDATE prekes SET pre_paieska = '', pre_code_p = '', pre_gamkodas_p = ''");
        b.s.para = b.host_para;
        for (const std::string& id : b.rows("SELECT pre_id FROM prekes")) tk::update_pre_paieska(b.s, db::Value(id));
        EXPECT_EQ(b.rows("SELECT pre_id, pre_paieska, pre_code_p, pre_gamkodas_p FROM prekes ORDER BY pre_id"), all);
        EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    }
}

TEST(V5x573, ASecondRunTakesTheCodesAsTheyAreNow) {
    Bench b(Before{"5.73"});
    b.run("5.73");
    // A code changed, a maker's code changed in letter case alone: both products are written, and
    // only they are.
    b.exec("UPDATE prekes SET pre_code = 'N-1' WHERE pre_id = '5'");
    b.exec("UPDATE prekes SET pre_gamkodas = LOWER(pre_gamkodas) WHERE pre_id = '1'");
    const std::string others = "pre_id NOT IN ('1', '5')";
    const std::string versions = b.row_versions("prekes", others);
    b.run("5.73");
    EXPECT_EQ(b.value("SELECT RTRIM(pre_code_p) FROM prekes WHERE pre_id = '5'"), "N1");
    EXPECT_EQ(b.value("SELECT RTRIM(pre_gamkodas_p) FROM prekes WHERE pre_id = '1'"), "g11489");
    EXPECT_NE(b.rows("SELECT pre_paieska FROM prekes WHERE pre_id = '1'").at(0).find("|g11489|"), std::string::npos);
    EXPECT_EQ(b.row_versions("prekes", others), versions);
}

TEST(V5x577, AHandMadePriceTagTableGetsOnlyTheLaterColumnsAndIndexes) {
    Bench b(Before{"5.77"});
    b.exec("CREATE TABLE kainozenkliai (knz_id int NULL, knz_kaina numeric(14,4) NULL, knz_pre_id char(10) NULL)");
    Rows lines = b.run("5.77");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    EXPECT_FALSE(tk::indeksaspk(b.s, "kainozenkliai", "knz_id"));
    EXPECT_FALSE(tk::indeksas(b.s, "kainozenkliai", "knz_pre_id"));
    EXPECT_FALSE(tk::forenkey(b.s, "kainozenkliai", "knz_pre_id", "prekes", "pre_id"));
    for (const char* index : {"knz_kaina", "knz_reportas", "knz_forma"})
        EXPECT_TRUE(tk::indeksas(b.s, "kainozenkliai", index)) << index;
    EXPECT_TRUE(tk::laukas(b.s, "kainozenkliai", "knz_forma"));
}

TEST(V5x577, EveryPriceTagTemplateIsMarkedWhateverItsScreen) {
    Bench b(Before{"5.77"});
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('menu_ats_knz', 'Mano', 'menu')");
    b.run("5.77");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    // Report ids that begin with the prefix, on any form (the demo firm's, the cash-register labels of
    // 5.14 and the step's own); one
    // that holds it only further in is not a price tag.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas LIKE 'predok[_]k%' AND "
                      "(sab_kainozenklis IS NULL OR sab_kainozenklis <> 1)"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(DISTINCT sab_rep_forma) FROM sablonai WHERE sab_kainozenklis = 1"), "7");
    EXPECT_EQ(b.value("SELECT sab_kainozenklis FROM sablonai WHERE sab_rep_reportas = 'xpredok_k1'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_spalva IS NULL OR sab_spalva <> 16777215"), "0");
    // A right of that id keeps its title and group.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id = 'menu_ats_knz'"),
              (Rows{"Mano|menu"}));
}

// The price modes' net prices of a 21 % line (gross, net), and the header totals that follow.
TEST(V5x578, TheNetPriceOf21PercentLinesFollowsTheGrossOneByThePriceMode) {
    struct Case {
        int mode;
        const char* first;   // 12.10 with net 10.01
        const char* second;  // 1.00 with net 0.80
    };
    const Case cases[] = {{0, "10.000000", "0.826446"}, {1, "10.000000", "0.826446"}, {2, "10.000000", "0.830000"},
                          {3, "10.000000", "0.826446"}, {4, "10.000000", "0.826446"}, {7, "10.000000", "0.826446"}};
    for (const Case& c : cases) {
        Bench b(Before{"5.78"});
        b.exec("UPDATE para SET para_6 = " + std::to_string(c.mode));
        b.host_para["para_6"] = db::Value(c.mode);
        insert_keyed(b, "pardavimai_h", "parh_id",
                     "(parh_id, parh_data, parh_kln_mokpvm, parh_moketi) VALUES (9781, '20190110', 1, 0), "
                     "(9782, '20190111', 0, 0)");
        // Two lines to repair, one whose prices agree, one at 9 % whose prices disagree.
        insert_keyed(b, "pardavimai_d", "pard_id",
                     "(pard_id, pard_parh_id, pard_pre_id, pard_parduota, pard_kursas, pard_pvm, pard_pard, pard_pardp, "
                     "pard_pard_k, pard_pardp_k) VALUES (9791, 9781, '3', 2, 1, 21, 10.01, 12.10, 11, 13.31), "
                     "(9792, 9781, '3', 1, 1, 21, 10, 12.10, 10, 12.10), (9793, 9782, '3', 3, 1, 21, 0.80, 1.00, 1, 1.21), "
                     "(9794, 9782, '3', 1, 1, 9, 0.5, 1.09, 1, 1.09)");
        b.run("5.78");
        EXPECT_EQ(b.rows("SELECT CAST(pard_id AS varchar(10)), pard_pard FROM pardavimai_d WHERE pard_parh_id IN "
                         "(9781, 9782) ORDER BY pard_id"),
                  (Rows{std::string("9791|") + c.first, "9792|10.000000", std::string("9793|") + c.second,
                        "9794|0.500000"}))
            << c.mode;
        // Totals unrounded but for the columns' cents; the amount to pay by who pays the VAT.
        const std::string net2 = c.mode == 2 ? "2.99" : "2.98";
        EXPECT_EQ(b.rows("SELECT CAST(parh_id AS varchar(10)), parh_par_pard, parh_par_pardp, parh_par_pard_k, "
                         "parh_par_pardp_k, parh_moketi FROM pardavimai_h WHERE parh_id IN (9781, 9782) ORDER BY parh_id"),
                  (Rows{"9781|30.00|36.30|32.00|38.72|36.30", "9782|" + net2 + "|4.09|4.00|4.72|" + net2}))
            << c.mode;
        EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
        // Repaired lines are not found again; 5.79 leaves them as they are.
        b.exec("UPDATE pardavimai_h SET parh_moketi = 1 WHERE parh_id = 9781");
        b.run("5.79");
        EXPECT_EQ(b.value("SELECT parh_moketi FROM pardavimai_h WHERE parh_id = 9781"), "1.00") << c.mode;
    }
}

TEST(V5x578, SalesLinesTakeTheirHeadersCostObjectWhenTheyHaveNone) {
    Bench b(Before{"5.78"});
    b.exec("INSERT INTO objektai (obj_id, obj_pav) VALUES ('O1', 'Objektas'), ('O2', 'Kitas')");
    insert_keyed(b, "pardavimai_h", "parh_id",
                 "(parh_id, parh_data, parh_obj_id) VALUES (9781, '20190110', 'O1'), (9782, '20190110', NULL)");
    insert_keyed(b, "pardavimai_d", "pard_id",
                 "(pard_id, pard_parh_id, pard_pre_id, pard_obj_id) VALUES (9791, 9781, '3', NULL), (9792, 9781, '3', 'O2'), "
                 "(9793, 9782, '3', NULL)");
    b.run("5.78");
    EXPECT_EQ(b.rows("SELECT CAST(pard_id AS varchar(10)), ISNULL(RTRIM(pard_obj_id), 'NULL') FROM pardavimai_d WHERE "
                     "pard_id IN (9791, 9792, 9793) ORDER BY pard_id"),
              (Rows{"9791|O1", "9792|O2", "9793|NULL"}));
    // The photo path is of 80 characters, and 5.79 finds it so.
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_foto").integer(), 80);
    EXPECT_EQ(b.run("5.79"), (Rows{"Tikrinama versija v5.79 Versija ideta 2019.01.19",
                                   "Pridetas spausdinimo sablonas: Klientų buhalterinės operacijos (Excel)"}));
}

// The journal pairing of 5.80: an entry with a row on an employee's account gets its rows paired.
TEST(V5x580, TheRowsOfEntriesOnEmployeeAccountsArePaired) {
    Bench b(Before{"5.80"});
    b.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data) VALUES (580, '20190201')");
    const std::string entry = b.value("SELECT MAX(bzh_id) FROM bzurnalas_h");
    // The employee's advance (241) paid from the cash desk (271, the till setting's prefix).
    b.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas) VALUES (" + entry +
           ", '241', 50, 0), (" + entry + ", '271', 0, 50)");
    Rows lines = b.run("5.80");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    EXPECT_EQ(lines.back(), "Tvarko Darb.Skolos surisimus");
    EXPECT_EQ(b.rows("SELECT RTRIM(d.bzd_spl_id), RTRIM(c.bzd_spl_id) FROM bzurnalas_d d JOIN bzurnalas_d c ON c.bzd_id = "
                     "d.bzd_bzd_id WHERE d.bzd_bzh_id = " + entry + " ORDER BY d.bzd_id"),
              (Rows{"241|271", "271|241"}));
}

TEST(V5x583, CustomerOrderLinesNameTheirProductsSupplier) {
    Bench b(Before{"5.83"});
    ensure_column(b, "para", "para_154", "decimal(12,2) NULL DEFAULT (0.00) WITH VALUES");
    b.run("5.83");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    // The demo firm's line of a product with a supplier, of one without, and of one the catalogue lacks.
    EXPECT_EQ(b.rows("SELECT RTRIM(d.uzspd_id), CASE WHEN d.uzspd_pre_kln_id = p.pre_kln_id THEN 'tiekėjas' ELSE "
                     "ISNULL(RTRIM(d.uzspd_pre_kln_id), 'NULL') END FROM uzsakymaip_d d LEFT JOIN prekes p ON p.pre_id = "
                     "d.uzspd_pre_id WHERE d.uzspd_id IN ('D570L1', 'D570L2', 'D570L3') ORDER BY d.uzspd_id"),
              (Rows{"D570L1|tiekėjas", "D570L2|NULL", "D570L3|NULL"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_pre_kln_id IS NOT NULL"),
              b.value("SELECT COUNT(*) FROM uzsakymaip_d WHERE uzspd_pre_id = '3'"));
    EXPECT_TRUE(tk::forenkey(b.s, "uzsakymaip_d", "uzspd_pre_kln_id", "klientai", "kln_id"));
    // Another installation keeps its setting.
    EXPECT_EQ(b.value("SELECT para_154 FROM para"), "0.00");
}

TEST(V5x583, OneInstallationHasTheSettingSwitchedOnByBothSteps) {
    Bench b(Before{"5.83"});
    ensure_column(b, "para", "para_154", "decimal(12,2) NULL DEFAULT (0.00) WITH VALUES");
    b.exec("UPDATE para SET para_82 = 'P17305'");
    b.host_para["para_82"] = db::Value("P17305");
    b.run("5.83");
    EXPECT_EQ(b.value("SELECT para_154 FROM para"), "1.00");
    b.exec("UPDATE para SET para_154 = 5");
    b.run("5.84");
    EXPECT_EQ(b.value("SELECT para_154 FROM para"), "1.00");
}

TEST(V5x584, TheReadyForSaleStatusAndTheSalesReportRightsGoInOnce) {
    Bench b(Before{"5.84"});
    b.run("5.84");
    EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
    EXPECT_EQ(b.rows("SELECT stat_id, RTRIM(stat_pav), stat_uzsp FROM statusai WHERE stat_uzsp = 63"),
              (Rows{"31|Paruoštas pardavimas|63"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), '[' + RTRIM(teif_pav) + ']', RTRIM(teif_tgr_id) FROM teisiu_formos WHERE "
                     "teif_id LIKE 'menu_pard_atask1_' ORDER BY teif_id"),
              (Rows{"menu_pard_atask10|[Meniu->Pardavimai->Atask.->Klientų skolos(Siųsti)]|menu.pard.atask",
                    "menu_pard_atask11|[Meniu->Pardavimai->Atask.->Apyvartos ir pelnas]|menu.pard.atask",
                    "menu_pard_atask12|[Meniu->Pardavimai->Atask.->Importuotos ir parduotos prekės]|menu.pard.atask",
                    "menu_pard_atask13|[Meniu->Pardavimai->Atask.->Blogi pardavimų grąžinimai]|menu.pard.atask",
                    "menu_pard_atask14|[Meniu->Pardavimai->Atask.->Klientai pagal filtrus]|menu.pard.atask",
                    "menu_pard_atask15|[Meniu->Pardavimai->Atask.->Parduotos ir neatiduotos prekės]|menu.pard.atask",
                    "menu_pard_atask16|[Meniu->Pardavimai->Atask.->Parduotos prekės su akcija]|menu.pard.atask",
                    "menu_pard_atask17|[Meniu->Pardavimai->Atask.->Pardavimų sąrašas pagal filtrus]|menu.pard.atask"}));
    const std::string rights = b.value("SELECT COUNT(*) FROM teisiu_formos");
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Kita' WHERE teif_id = 'menu_pard_atask12'");
    b.run("5.85");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos"), rights);
    EXPECT_EQ(b.value("SELECT RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'menu_pard_atask12'"), "Kita");
}

TEST(V5x584, AStatusAtTheReadyPlaceOrUnderItsIdKeepsTheStatusOut) {
    {
        Bench b(Before{"5.84"});
        b.exec("UPDATE statusai SET stat_uzsp = 63 WHERE stat_id = 30");
        b.run("5.84");
        EXPECT_TRUE(b.rec.dialogs().empty()) << dialogs(b);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM statusai WHERE stat_id = 31"), "0");
    }
    {
        Bench b(Before{"5.84"});
        b.exec("INSERT INTO statusai (stat_id, stat_pav, stat_uzsp) VALUES (31, 'Kitas', 0)");
        b.run("5.84");
        // The key refuses the status; the step goes on with its rights.
        ASSERT_EQ(b.rec.dialogs().size(), 1u);
        EXPECT_EQ(b.value("SELECT RTRIM(stat_pav) FROM statusai WHERE stat_id = 31"), "Kitas");
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'menu_pard_atask17'"), "1");
    }
}

}  // namespace
