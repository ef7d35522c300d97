// Steps 1.44 to 1.49: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Runs single upgrade steps on a demo firm and checks the database they leave. A Bench opens the
// firm as it stands just before the step named in Before, so a test that opens one step later can
// check the outcome without calling run. The others prepare awkward rows, run the step and compare
// query results as text, with columns joined by a bar and a null shown as NULL. Several run the
// step again after changing stored values, which tells a step that rewrites data from one that
// leaves it alone.
TEST(V1x144, WritesTheInvoiceTextsAgainAndFilesTheLoginRight) {
    Bench b(Before{"1.44"});
    b.exec("UPDATE sablonai SET sab_text0 = 'pakeista', sab_text2 = NULL WHERE sab_rep_reportas = 'pard_sf7'");
    b.run("1.44");
    EXPECT_EQ(b.rows("SELECT sab_text0, sab_text1, sab_text2 FROM sablonai WHERE sab_rep_reportas = 'pard_sf7'"),
              Rows{std::string(upgrade::text::kInvoiceWithTermsText0) + "|" +
                   std::string(upgrade::text::kInvoiceWithTermsText1) + "|" +
                   std::string(upgrade::text::kInvoiceWithTermsText2)});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf7'"), "1");
    EXPECT_EQ(b.rows("SELECT teif_pav, teif_tgr_id FROM teisiu_formos WHERE teif_id = 'dar_iv_login'"),
              Rows{"Darbuot->Ivesti->Login|dar"});
}

// The bench opens before 1.46, so 1.45 has been applied already and the test only reads what it
// left.
TEST(V1x145, ColumnsOfSalesPaymentsAndSettings) {
    Bench b(Before{"1.46"});
    tk::Session& s = b.s;
    EXPECT_TRUE(tk::forenkey(s, "pardavimai_h", "parh_klnk_id", "kln_kontaktai", "klnk_id"));
    EXPECT_TRUE(tk::forenkey1(s, "FK_pardavimai_h_kln_kontaktai_parh_klnk_id"));
    // Both columns must be null on existing sales; the OR counts a sale that has either one
    // filled.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_klnk_id IS NOT NULL OR parh_pastaba IS NOT NULL"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM mokejimai_h WHERE mokh_sifras IS NULL OR mokh_priedelis IS NULL"), "0");
    EXPECT_EQ(tk::plotis_c(s, "mokejimai_h", "mokh_priedelis"), db::Value(int64_t(254)));
    // The sum also guards against nulls: one null among the three settings would make the whole
    // sum null instead of 0.
    EXPECT_EQ(b.value("SELECT para_90 + para_95 + para_99 FROM para"), "0");
    EXPECT_EQ(tk::plotis_c(s, "klientai", "kln_ak"), db::Value(int64_t(25)));
    // The two operations are built alike, but the values 1 and 2 of aopd_teig_debkre are swapped
    // between them, so a copy of one under the other's id would fail here.
    EXPECT_EQ(b.rows("SELECT h.aoph_kas, d.aopd_spl_id, d.aopd_suma1, d.aopd_pvm1, d.aopd_teig_debkre, d.aopd_turinys_pav "
                     "FROM autooperacijos_h h JOIN autooperacijos_d d ON d.aopd_aoph_id = h.aoph_id "
                     "WHERE h.aoph_id IN ('Pardbepvm', 'Pard.G!PVM') ORDER BY d.aopd_id"),
              (Rows{"pard|NULL|1|1|1|Pirkėjų įsiskolinimas", "pard|50|1|0|2|Prekių ir paslaugų pardavimas",
                    "pardg|NULL|1|1|2|Pirkėjų įsiskolinimas", "pardg|50|1|0|1|Parduotos prekės ir paslaugos"}));
}

TEST(V1x145, OrderLinesAreNumberedPerOrder) {
    Bench b(Before{"1.45"});
    std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    // T3 stays without lines, so the step also meets an order that has nothing to number.
    b.exec("INSERT INTO uzsakymaip_h (uzsph_id, uzsph_kln_id) VALUES ('T1', '" + kln + "'), ('T2', '" + kln +
           "'), ('T3', '" + kln + "')");
    // The lines of T1 go in as c, a, b while the numbers are expected by id, so numbering in
    // insertion order would fail. T9a has no order and T9b names one that does not exist; both
    // must keep a null number.
    b.exec("INSERT INTO uzsakymaip_d (uzspd_id, uzspd_uzsph_id) VALUES ('T1c', 'T1'), ('T1a', 'T1'), ('T1b', 'T1'), "
           "('T2a', 'T2'), ('T9a', NULL), ('T9b', 'nera')");
    // Production orders exist from step 1.18 on: the firm has none yet.
    b.exec("INSERT INTO uzsakymaig_h (uzsgh_id) VALUES ('G1')");
    b.exec("INSERT INTO uzsakymaig_d (uzsgd_id, uzsgd_uzsgh_id) VALUES ('G1b', 'G1'), ('G1a', 'G1')");
    b.run("1.45");
    EXPECT_EQ(b.rows("SELECT uzsgd_id, uzsgd_eilnr FROM uzsakymaig_d ORDER BY uzsgd_id"), (Rows{"G1a|1", "G1b|2"}));
    EXPECT_EQ(b.rows("SELECT uzspd_id, uzspd_eilnr FROM uzsakymaip_d WHERE uzspd_id LIKE 'T%' ORDER BY uzspd_id"),
              (Rows{"T1a|1", "T1b|2", "T1c|3", "T2a|1", "T9a|NULL", "T9b|NULL"}));
    // Every order of the three kinds has its lines numbered 1 to its count, each number once.
    for (auto [d, col, head, h, hid] :
         {std::tuple{"uzsakymaip_d", "uzspd_eilnr", "uzspd_uzsph_id", "uzsakymaip_h", "uzsph_id"},
          {"uzsakymait_d", "uzstd_eilnr", "uzstd_uzsth_id", "uzsakymait_h", "uzsth_id"},
          {"uzsakymaig_d", "uzsgd_eilnr", "uzsgd_uzsgh_id", "uzsakymaig_h", "uzsgh_id"}}) {
        std::string t(d), c(col), hc(head);
        // An empty table would satisfy the next check without proving anything.
        EXPECT_NE(b.value("SELECT COUNT(*) FROM " + t), "0") << t;
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM (SELECT COUNT(*) AS n, MAX(x." + c + ") AS top, COUNT(DISTINCT x." + c +
                          ") AS k, MIN(x." + c + ") AS low FROM " + t + " x JOIN " + h + " y ON y." + hid + " = x." + hc +
                          " GROUP BY x." + hc + ") g WHERE g.n <> g.top OR g.n <> g.k OR g.low <> 1"),
                  "0")
            << t;
    }
    // A second run leaves the numbers alone.
    b.exec("UPDATE uzsakymaip_d SET uzspd_eilnr = 7 WHERE uzspd_id = 'T2a'");
    // T2a is the only line of its order and would be numbered 1 afresh, so a 7 that survives shows
    // that filled numbers are not recomputed.
    b.run("1.45");
    EXPECT_EQ(b.value("SELECT uzspd_eilnr FROM uzsakymaip_d WHERE uzspd_id = 'T2a'"), "7");
}

TEST(V1x145, CashOrderCountersStartAfterTheLargestLeadingNumber) {
    Bench b(Before{"1.45"});
    b.exec("DELETE FROM mokejimai_d");
    // Moves the firm's own cash payments out of type 1, so that the counters depend on the rows
    // inserted below and nothing else.
    b.exec("UPDATE mokejimai_h SET mokh_tipas = 2 WHERE mokh_tipas = 1");
    // Only C1, C2 and C3 are type 1 with an expense. Their leading numbers are 12, 7 and none, so
    // kasai_nr becomes 12. C4 has the larger 99 but no amount, and C5 has 40 but is type 2. No
    // type 1 row has an income, so kasap_nr starts at 0.
    b.exec("INSERT INTO mokejimai_h (mokh_id, mokh_nr, mokh_tipas, mokh_pajamos, mokh_islaidos) VALUES "
           "('C1', '12', 1, 0, 10), ('C2', '0007', 1, 0, 5), ('C3', 'A3', 1, 0, 1), ('C4', '99', 1, 0, 0), "
           "('C5', '40', 2, 0, 8)");
    auto lines = b.run("1.45");
    EXPECT_EQ(b.rows("SELECT nr_lentele, nr_reiksme FROM nraktai WHERE nr_lentele IN ('kasai_nr', 'kasap_nr') "
                     "ORDER BY nr_lentele"),
              (Rows{"kasai_nr|12", "kasap_nr|0"}));
    // The comparison is exact, so the two blanks at the end of the console line belong to the
    // expected text.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pridedama lentelei NRAKTAI reiksmė: kasai_nr  "), 1);
    // A counter that is there keeps its value and prints nothing.
    b.exec("UPDATE nraktai SET nr_reiksme = 55 WHERE nr_lentele = 'kasai_nr'");
    lines = b.run("1.45");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pridedama lentelei NRAKTAI reiksmė: kasai_nr  "), 0);
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'kasai_nr'"), "55");
}

TEST(V1x145, TheNumberingProcedureHandsOutTheNextValue) {
    Bench b(Before{"1.46"});
    EXPECT_EQ(b.rows("EXECUTE p_nraktai 'servisas_dar'"), Rows{"1"});
    EXPECT_EQ(b.rows("EXECUTE p_nraktai 'servisas_dar'"), Rows{"2"});
    // No row is prepared for this name: an unknown counter starts at 1, unaffected by the calls
    // for the other one.
    EXPECT_EQ(b.rows("EXECUTE p_nraktai 'naujas_skaitliukas'"), Rows{"1"});
    // The table stores the last value handed out, not the next one.
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'servisas_dar'"), "2");
}

TEST(V1x146, ConsignmentLayersTakeTheirQuantityAsIssued) {
    Bench b(Before{"1.46"});
    // The text stops before the comparison, so that each use adds its own condition and selects
    // either the consignment lines or all the others.
    const char* kk = "SELECT f.fif_id, f.fif_kiekis4, f.fif_kiekis5 FROM fifas f JOIN pardavimai_d d ON d.pard_id = f.fif_kur_id "
                     "JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE f.fif_kur = 'SP' AND h.parh_tipas ";
    ASSERT_NE(b.value(std::string("SELECT COUNT(*) FROM (") + kk + "= 'KK' AND f.fif_kiekis5 = 0) x"), "0");
    Rows ordinary = b.rows(std::string(kk) + "<> 'KK' ORDER BY f.fif_id");
    // Ordinary rows with a zero must exist too, otherwise finding them unchanged would not show
    // that the step tells the two kinds apart.
    ASSERT_NE(b.value(std::string("SELECT COUNT(*) FROM (") + kk + "<> 'KK' AND f.fif_kiekis5 = 0) x"), "0");
    b.run("1.46");
    // A row passes when its fif_kiekis5 is the negated fif_kiekis4 or is positive. A zero left
    // beside a nonzero quantity is counted as a failure.
    EXPECT_EQ(b.value(std::string("SELECT COUNT(*) FROM (") + kk + "= 'KK' AND f.fif_kiekis5 <> -f.fif_kiekis4 "
                      "AND f.fif_kiekis5 <= 0) x"),
              "0");
    EXPECT_EQ(b.rows(std::string(kk) + "<> 'KK' ORDER BY f.fif_id"), ordinary);
    // A row of 5 on a consignment line gets -5; a second run changes nothing.
    std::string row = b.value(std::string("SELECT MIN(f.fif_id) FROM fifas f JOIN pardavimai_d d ON d.pard_id = f.fif_kur_id "
                                          "JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id WHERE h.parh_tipas = 'KK'"));
    b.exec("UPDATE fifas SET fif_kiekis4 = 5, fif_kiekis5 = 0 WHERE fif_id = '" + row + "'");
    b.run("1.46");
    EXPECT_EQ(b.value("SELECT fif_kiekis5 FROM fifas WHERE fif_id = '" + row + "'"), "-5.000");
    Rows all = b.rows("SELECT fif_id, fif_kiekis5 FROM fifas ORDER BY fif_id");
    b.run("1.46");
    EXPECT_EQ(b.rows("SELECT fif_id, fif_kiekis5 FROM fifas ORDER BY fif_id"), all);
    EXPECT_EQ(b.value("SELECT para_36 FROM para"), "1");
}

TEST(V1x147, NoPriceOfAnyLevelStaysNull) {
    Bench b(Before{"1.47"});
    // Without a null price beforehand the step would have nothing to fill and the test would pass
    // idly.
    ASSERT_NE(b.value("SELECT COUNT(*) FROM prekes WHERE pre_kaina_s IS NULL OR pre_kaina_pp IS NULL"), "0");
    b.run("1.47");
    for (auto [t, p] : {std::pair{"prekes", "pre_kaina_"}, {"likuciai", "lik_kaina_"}}) {
        std::string where;
        for (const char* l : {"a", "ap", "b", "bp", "c", "cp", "p", "pp", "s", "sp"})
            where += std::string(where.empty() ? "" : " OR ") + p + l + " IS NULL";
        // One condition covers the ten price columns of the table, from pre_kaina_a to
        // pre_kaina_sp for products, so a single null in any of them makes the count nonzero.
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM " + std::string(t) + " WHERE " + where), "0") << t;
    }
}

TEST(V1x148, TheWarrantyTextReachesOnlyTemplatesWithoutANullText) {
    Bench b(Before{"1.48"});
    b.run("1.48");
    // Registered just now, its first text is null: the count is not 0 and nothing is written.
    EXPECT_EQ(b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'pard_sf10'"), "NULL");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_aprasymas IS NULL"), "0");
    EXPECT_EQ(tk::plotis_c(b.s, "prekes", "pre_aprasymas"), db::Value(int64_t(254)));
    // An empty text is not a null, so the condition that held the step back is gone and the next
    // run writes the text.
    b.exec("UPDATE sablonai SET sab_text0 = '' WHERE sab_rep_reportas = 'pard_sf10'");
    b.run("1.48");
    std::string text = b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'pard_sf10'");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("Dėkojame", 0), 0u) << text;
    EXPECT_NE(text.find("\n1. "), std::string::npos);
}

}  // namespace
