// What steps 3.23 to 3.37 leave: the tare department of product groups, the export folder, the
// caption of the installation invoice, the purchase and serial-number columns of consignment
// receipts, the origin of FIFO layers in place of their purchase line, and the settings they set
// (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/v3x/step_dialogs.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::first_dialog;
using upgrade::testing::other_dialogs;
using Rows = std::vector<std::string>;

// Products P1..P4: P1 and P2 tare goods without a group, P3 tare goods of group G1, P4 other goods
// of G1 and nothing of group G2.
void tare_fixture(Bench& b, int department) {
    b.exec("INSERT INTO pgrupes (pgr_id, pgr_pav) VALUES ('G1', 'Gerimai'), ('G2', 'Kita')");
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tara, pre_pgr_id) VALUES ('TP1', 'Butelis', 1, NULL), "
           "('TP2', 'Deze', 1, NULL), ('TP3', 'Kega', 1, 'G1'), ('TP4', 'Sultys', 0, 'G1')");
    b.exec("UPDATE para SET para_107 = " + std::to_string(department));
    b.host_para["para_107"] = department;
}

Rows tare_groups(Bench& b) {
    return b.rows("SELECT RTRIM(pgr_id), pgr_posskyrius FROM pgrupes WHERE pgr_id IN ('G1', 'G2', 'taraxxx') "
                  "ORDER BY pgr_id");
}

TEST(V3x327, TareGroupsGetTheTareDepartmentOnlyOnTheRunThatAddsTheColumn) {
    struct Case {
        int department;
        Rows groups;
        Rows products;
    };
    const Case cases[] = {
        // 0 and 1: no group changes, every group sells under department 1.
        {0, {"G1|1", "G2|1"}, {"TP1|NULL", "TP2|NULL", "TP3|G1", "TP4|G1"}},
        {1, {"G1|1", "G2|1"}, {"TP1|NULL", "TP2|NULL", "TP3|G1", "TP4|G1"}},
        // Above 1: the tare goods without a group go into a group of their own; the other goods of
        // a tare group move to the tare department with it.
        {3, {"G1|3", "G2|1", "taraxxx|3"}, {"TP1|taraxxx", "TP2|taraxxx", "TP3|G1", "TP4|G1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.department);
        Bench b(Before{"3.27"});
        tare_fixture(b, c.department);
        b.run("3.27");
        EXPECT_EQ(tare_groups(b), c.groups);
        EXPECT_EQ(b.rows("SELECT RTRIM(pre_id), ISNULL(RTRIM(pre_pgr_id), 'NULL') FROM prekes WHERE pre_id LIKE 'TP%' "
                         "ORDER BY pre_id"),
                  c.products);
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM pgrupes WHERE pgr_posskyrius IS NULL"), "0");
        EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
    }

    // A second run finds the column and leaves a department the user changed.
    Bench b(Before{"3.27"});
    tare_fixture(b, 3);
    b.run("3.27");
    b.exec("UPDATE pgrupes SET pgr_posskyrius = 5 WHERE pgr_id = 'G1'");
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tara) VALUES ('TP5', 'Padeklas', 1)");
    b.run("3.27");
    EXPECT_EQ(tare_groups(b), (Rows{"G1|5", "G2|1", "taraxxx|3"}));
    EXPECT_EQ(b.value("SELECT ISNULL(pre_pgr_id, 'NULL') FROM prekes WHERE pre_id = 'TP5'"), "NULL");
}

TEST(V3x327, ExistingTareGroupFailsItsInsertButTheGoodsStillMoveIntoIt) {
    Bench b(Before{"3.27"});
    tare_fixture(b, 4);
    b.exec("INSERT INTO pgrupes (pgr_id, pgr_pav) VALUES ('taraxxx', 'Mano tara')");
    b.run("3.27");
    ASSERT_EQ(other_dialogs(b).size(), 1u);
    EXPECT_EQ(b.rows("SELECT RTRIM(pgr_pav), pgr_posskyrius FROM pgrupes WHERE pgr_id = 'taraxxx'"),
              Rows{"Mano tara|4"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_pgr_id = 'taraxxx'"), "2");
}

// The rights group of purchase orders, which an earlier step of the chain registers.
void purchase_order_group(Bench& b) {
    if (b.value("SELECT COUNT(*) FROM teigrupes WHERE tgr_id = 'upirk'") == "0")
        b.exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id) VALUES ('upirk', 'Pirkimų užsakymai', '')");
}

TEST(V3x325, ExportFolderIsMadeOnceAndAFileInItsWayIsSaid) {
    Bench b(Before{"3.25"});
    purchase_order_group(b);
    const std::filesystem::path dir = b.workdir / "eksportas";
    std::filesystem::remove_all(dir);
    b.run("3.25");
    ASSERT_TRUE(std::filesystem::is_directory(dir));
    std::ofstream(dir / "uzsakymas.xls") << "x";
    EXPECT_EQ(b.run("3.25").size(), 1u);  // the banner only
    EXPECT_TRUE(std::filesystem::exists(dir / "uzsakymas.xls"));
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_tgr_id), RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'upirk_exp'"),
              Rows{"upirk|Pirkimo užsakymai -> Eksportas"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sandeliai WHERE san_kodaspard IS NULL"), "0");

    // A file of that name: the step says so and goes on.
    Bench f(Before{"3.25"});
    purchase_order_group(f);
    std::filesystem::remove_all(f.workdir / "eksportas");
    std::ofstream(f.workdir / "eksportas") << "x";
    std::vector<std::string> lines = f.run("3.25");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("Nepavyko sukurti katalogo ", 0), 0u) << lines[2];
    EXPECT_EQ(f.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'upirk_exp'"), "1");
}

TEST(V3x329, InstallationInvoiceCaptionIsWrittenOnEveryRun) {
    Bench b(Before{"3.29"});
    b.run("3.29");
    const std::string caption = b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_forma = 'pard_dok' AND "
                                        "sab_rep_reportas = 'pard_sf40'");
    EXPECT_NE(caption.find("montavimo"), std::string::npos) << caption;
    EXPECT_EQ(caption.find("<*"), std::string::npos);
    b.exec("UPDATE sablonai SET sab_text0 = 'mano' WHERE sab_rep_reportas = 'pard_sf40'");
    b.run("3.29");
    EXPECT_EQ(b.value("SELECT sab_text0 FROM sablonai WHERE sab_rep_reportas = 'pard_sf40'"), caption);
    // The templates registered by 3.23 to 3.29 stand once each.
    EXPECT_EQ(b.rows("SELECT sab_rep_reportas FROM sablonai WHERE sab_rep_reportas IN ('pardk_aktas1', 'serv_sf22', "
                      "'pard_sf38', 'xls_at_pirktos', 'pard_sf16a', 'serv_sf16a', 'pard_sf39', 'lipdukas_kln1_52x40', "
                      "'xls_at_pre6', 'pardg_sf5', 'servm1', 'servn2', 'serv1', 'servit1', 'pard_sf40') "
                      "GROUP BY sab_rep_reportas HAVING COUNT(*) <> 1"),
              Rows{});
}

TEST(V3x330, ConsignmentColumnsStartEmptyAndSerialLinksPointAtPurchaseLines) {
    Bench b(Before{"3.30"});
    b.exec("UPDATE para SET para_91 = 0");
    b.run("3.30");
    EXPECT_EQ(b.rows("SELECT SUM(pird_gauta), SUM(pird_grazinta), COUNT(pird_id1), COUNT(*) - COUNT(pird_gauta) "
                     "FROM pirkimai_d"),
              Rows{"0.000|0.000|0|0"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pirkimai_h WHERE pirh_gau_pirk <> 0 OR pirh_gau_pirkp <> 0 OR "
                      "pirh_gra_pirk <> 0 OR pirh_gra_pirkp <> 0 OR pirh_gra_pirkp IS NULL"),
              "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE ISNULL(fif_kiekis6, 1) <> 0"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM serijiniai WHERE sn_pirkd_id_in IS NOT NULL OR sn_pirkd_id_out IS NOT NULL"),
              "0");
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'pird_id1'"), Rows{"0"});
    EXPECT_EQ(b.value("SELECT para_91 FROM para"), "1");
    for (const char* column : {"sn_pirkd_id_in", "sn_pirkd_id_out"}) {
        EXPECT_TRUE(tk::forenkey(b.s, "serijiniai", column, "pirkimai_d", "pird_id")) << column;
        EXPECT_TRUE(tk::indeksas(b.s, "serijiniai", column)) << column;
    }
    // A link to a purchase line that does not exist is refused; one to a real line is kept.
    EXPECT_THROW(b.exec("UPDATE serijiniai SET sn_pirkd_id_in = 'NERA' WHERE sn_id = (SELECT MIN(sn_id) FROM serijiniai)"),
                 std::exception);
    b.exec("UPDATE serijiniai SET sn_pirkd_id_in = (SELECT MIN(pird_id) FROM pirkimai_d) "
           "WHERE sn_id = (SELECT MIN(sn_id) FROM serijiniai)");

    // A second run adds nothing and sets para_91 again over a user's 0.
    b.exec("UPDATE para SET para_91 = 0");
    b.exec("UPDATE nraktai SET nr_reiksme = 7 WHERE nr_lentele = 'pird_id1'");
    b.run("3.30");
    EXPECT_EQ(b.value("SELECT para_91 FROM para"), "1");
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'pird_id1'"), Rows{"7"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id IN ('menu_pirk_atask7', 'menu_pirk_atask8', "
                      "'menu_pirk_pirkk')"),
              "3");
}

TEST(V3x332, TheSettingOfDefaultZeroBecomesMinusOneOnce) {
    // The setting comes from an earlier step of the folder; the bench gives it where it is missing.
    for (const auto& [before, after] : std::vector<std::pair<int, std::string>>{{0, "-1"}, {5, "5"}, {-1, "-1"}}) {
        Bench b(Before{"3.32"});
        if (!tk::laukas(b.s, "para", "para_123")) b.exec("ALTER TABLE para ADD para_123 int NULL DEFAULT 0");
        b.exec("UPDATE para SET para_123 = " + std::to_string(before));
        b.run("3.32");
        b.run("3.32");
        EXPECT_EQ(b.value("SELECT para_123 FROM para"), after) << before;
    }
}

// Each layer: its purchase line, the new origin columns, "-" for null.
Rows layer_origins(Bench& b) {
    return b.rows("SELECT RTRIM(fif_id), ISNULL(RTRIM(fif_gime_iskur_id), '-'), ISNULL(fif_gime_iskur, '-') FROM fifas "
                  "ORDER BY fif_id");
}

TEST(V3x335, EveryLayerKeepsItsPurchaseLineAsItsOriginAndTheOldColumnGoes) {
    Bench b(Before{"3.35"});
    // The connection recomputes once with the old column, so the recompute below runs where a
    // statement for that column has been planned before it went.
    b.exec("EXEC p_fifas1 '" + b.value("SELECT MIN(fif_pre_id) FROM fifas WHERE fif_pird_id IS NOT NULL") + "', '1900.01.01'");
    const Rows expected = b.rows("SELECT RTRIM(fif_id), ISNULL(RTRIM(fif_pird_id), '-'), "
                                 "CASE WHEN fif_pird_id IS NULL THEN '-' ELSE 'TS' END FROM fifas ORDER BY fif_id");
    ASSERT_GT(std::stoi(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pird_id IS NULL")), 0);  // both kinds are seeded
    ASSERT_GT(std::stoi(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pird_id IS NOT NULL")), 0);
    b.run("3.35");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
    EXPECT_EQ(layer_origins(b), expected);
    EXPECT_FALSE(tk::laukas(b.s, "fifas", "fif_pird_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "fifas", "fif_gime_iskur_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "fifas", "fif_gime_iskur"));

    // The FIFO recompute finds the purchase line of a layer through its origin.
    const std::string join = "FROM fifas f JOIN pirkimai_d d ON d.pird_id = f.fif_gime_iskur_id WHERE f.fif_gime_iskur = 'TS' ";
    const std::string layer = b.value("SELECT MIN(f.fif_id) " + join + "AND d.pird_pirk <> 0");
    ASSERT_NE(layer, "NULL");
    b.exec("UPDATE fifas SET fif_pirk = 0 WHERE fif_id = '" + layer + "'");
    b.exec("EXEC p_fifas1 '" + b.value("SELECT fif_pre_id FROM fifas WHERE fif_id = '" + layer + "'") + "', '1900.01.01'");
    EXPECT_EQ(b.value("SELECT COUNT(*) " + join + "AND f.fif_pirk = d.pird_pirk AND f.fif_id = '" + layer + "'"), "1");

    // A second run copies nothing again and has nothing to drop.
    b.exec("UPDATE fifas SET fif_gime_iskur_id = NULL, fif_gime_iskur = NULL WHERE fif_id = '" + layer + "'");
    b.run("3.35");
    EXPECT_EQ(b.value("SELECT ISNULL(fif_gime_iskur, '-') FROM fifas WHERE fif_id = '" + layer + "'"), "-");
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
}

TEST(V3x335, PurchaseLineStaysWhereItsCopyDidNotHappen) {
    // The origin column stands already (a run broken off after it was added): no copy runs, so the
    // purchase lines of the layers are not dropped with their column.
    Bench b(Before{"3.35"});
    b.exec("ALTER TABLE fifas ADD fif_gime_iskur_id char(10) COLLATE Lithuanian_CI_AS NULL");
    const std::string linked = b.value("SELECT COUNT(*) FROM fifas WHERE fif_pird_id IS NOT NULL");
    std::vector<std::string> lines = b.run("3.35");
    EXPECT_TRUE(tk::laukas(b.s, "fifas", "fif_pird_id"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pird_id IS NOT NULL"), linked);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Laukas fif_pird_id , lentelei:fifas paliekamas: ne visu FIFO irasu kilme perkelta"),
              lines.end());
    // The kind was written where a purchase line stands; copying the ids by hand lets the next run drop.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_gime_iskur = 'TS'"), linked);
    b.exec("UPDATE fifas SET fif_gime_iskur_id = fif_pird_id");
    b.run("3.35");
    EXPECT_FALSE(tk::laukas(b.s, "fifas", "fif_pird_id"));
    EXPECT_TRUE(other_dialogs(b).empty()) << first_dialog(b);
}

TEST(V3x337, MissingCrossReferenceIndexesAreMadeAndExistingOnesLeft) {
    Bench b(Before{"3.37"});
    if (!tk::indeksas(b.s, "krosai", "kro_code1")) b.exec("CREATE INDEX kro_code1 ON krosai (kro_code1)");
    if (tk::indeksas(b.s, "krosai", "kro_code2")) b.exec("DROP INDEX krosai.kro_code2");
    EXPECT_EQ(b.run("3.37").back(), "Pridedamas indeksas kro_code2 , lentelei:krosai");
    EXPECT_TRUE(tk::indeksas(b.s, "krosai", "kro_code2"));
    EXPECT_EQ(b.run("3.37").back(), "Ivykdytas SQL skriptas: \\sql\\p_fifas1_336.sql");
}

}  // namespace
