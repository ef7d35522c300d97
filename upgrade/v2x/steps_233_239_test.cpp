// Steps 2.33 to 2.39: what they leave on the demo firm and on the cases of their rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Where 1.93 is not in the chain yet, the settings row gets its para_106 here.
void setting_106(Bench& b) {
    if (!tk::laukas(b.s, "para", "para_106")) b.exec("ALTER TABLE para ADD para_106 int NULL DEFAULT 0");
    // 5 is neither the column's default 0 nor the 1 that step 2.33 writes, so the test can tell a
    // kept value from a written one.
    b.exec("UPDATE para SET para_106 = 5");
}

TEST(V2x233, DebtIndexesAndTheSettingButOnInstallation0009) {
    for (bool own : {false, true}) {
        Bench b(Before{"2.33"});
        setting_106(b);
        if (own) {
            // The installation number is held twice, in the host's copy of the settings and in the
            // table; the two are set alike so that the step sees the same installation whichever
            // it reads.
            b.host_para["para_82"] = db::Value(std::string("0009"));
            b.exec("UPDATE para SET para_82 = '0009'");
        }
        b.run("2.33");
        EXPECT_TRUE(b.rec.dialogs().empty());
        EXPECT_EQ(b.value("SELECT para_106 FROM para"), own ? "5" : "1");
        // The indexes are expected in both rounds: the installation number holds back the setting
        // alone.
        for (auto [table, index] : {std::pair{"pardavimai_h", "parh_skola"}, std::pair{"pardavimaig_h", "pargh_skola"},
                                    std::pair{"servisas_h", "serh_skola"}, std::pair{"pirkimai_h", "pirh_skola"},
                                    std::pair{"pirkimaig_h", "pirgh_skola"}})
            EXPECT_TRUE(tk::indeksas(b.s, table, index)) << index;
    }
}

TEST(V2x235, CustomersThereBeforeHoldZeroNewOnesOne) {
    Bench b(Before{"2.35"});
    ASSERT_NE(b.value("SELECT COUNT(*) FROM klientai"), "0");
    EXPECT_EQ(b.run("2.35").back(), "Pridedamas laukas kln_ru1 , lentelei:klientai");
    EXPECT_TRUE(b.rec.dialogs().empty());
    // Rows there before end at 0 while the column's default is 1, so the default must not be what
    // fills them; the customer inserted below gets it.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_ru1 IS NULL OR kln_ru1 <> 0"), "0");
    b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('_U0000001', 'Naujas')");
    EXPECT_EQ(b.value("SELECT kln_ru1 FROM klientai WHERE kln_id = '_U0000001'"), "1");
}

TEST(V2x236, DocumentsWithAReceiptAreFlaggedOnce) {
    Bench b(Before{"2.36"});
    const std::string pirh = b.value("SELECT MIN(pirh_id) FROM pirkimai_h");
    b.exec("UPDATE pos_h SET posh_pirh_id = '" + pirh + "' WHERE posh_id = (SELECT MIN(posh_id) FROM pos_h)");
    // At least one sale must be without a receipt, or flagging every sale would pass. The IS NOT
    // NULL matters: a single null in the list makes NOT IN true for no row, and the count would be
    // 0.
    ASSERT_NE(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_id NOT IN (SELECT posh_parh_id FROM pos_h "
                      "WHERE posh_parh_id IS NOT NULL)"),
              "0");
    b.run("2.36");
    const std::string with_receipt =
        "SELECT COUNT(*) FROM pardavimai_h WHERE parh_perpos = 1 AND parh_id IN (SELECT posh_parh_id FROM pos_h)";
    const std::string receipts = "SELECT COUNT(DISTINCT posh_parh_id) FROM pos_h WHERE posh_parh_id IS NOT NULL";
    EXPECT_EQ(b.value(with_receipt), b.value(receipts));
    // Together the two counts pin the set down: the one above shows that each sale with a receipt
    // is flagged, this one that no other sale is. DISTINCT counts a sale with two receipts once.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_perpos = 1"), b.value(receipts));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_perpos IS NULL"), "0");
    EXPECT_EQ(b.rows("SELECT pirh_id FROM pirkimai_h WHERE pirh_perpos = 1"), Rows{pirh});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimaig_h WHERE pargh_perpos <> 0 OR pargh_perpos IS NULL"), "0");
    for (auto [table, index] : {std::pair{"pardavimai_h", "parh_perpos"}, std::pair{"pardavimaig_h", "pargh_perpos"},
                                std::pair{"pirkimai_h", "pirh_perpos"}})
        EXPECT_TRUE(tk::indeksas(b.s, table, index)) << index;
    // The probe is asked here for a function by its name, not for a foreign key.
    EXPECT_TRUE(tk::fk(b.s, "f_teises"));

    // What the host changed since stays: the flags are worked out only with their column.
    b.exec("UPDATE pardavimai_h SET parh_perpos = 7 WHERE parh_id = (SELECT MIN(parh_id) FROM pardavimai_h)");
    // Working the flags out again would give 0 or 1, so a surviving 7 shows that the second run
    // left the column alone.
    b.run("2.36");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_perpos = 7"), "1");
}

TEST(V2x236, RetailSalesOfInstallation0009CountWithoutAReceipt) {
    Bench b(Before{"2.36"});
    b.host_para["para_82"] = db::Value(std::string("0009"));
    b.exec("UPDATE para SET para_82 = '0009'");
    if (b.value("SELECT COUNT(*) FROM klientai WHERE kln_id = 'Mazmena'") == "0")
        b.exec("INSERT INTO klientai (kln_id, kln_pav) VALUES ('Mazmena', 'Mažmena')");
    // A sale without a receipt, so that its flag can come from the customer alone; the row of
    // pardavimaig_h gets the same customer and still has to stay at 0.
    const std::string sale = b.value("SELECT MIN(parh_id) FROM pardavimai_h WHERE parh_id NOT IN "
                                     "(SELECT posh_parh_id FROM pos_h WHERE posh_parh_id IS NOT NULL)");
    const std::string ret = b.value("SELECT MIN(pargh_id) FROM pardavimaig_h");
    b.exec("UPDATE pardavimai_h SET parh_kln_id = 'Mazmena' WHERE parh_id = '" + sale + "'");
    b.exec("UPDATE pardavimaig_h SET pargh_kln_id = 'Mazmena' WHERE pargh_id = '" + ret + "'");
    b.run("2.36");
    EXPECT_EQ(b.value("SELECT parh_perpos FROM pardavimai_h WHERE parh_id = '" + sale + "'"), "1");
    EXPECT_EQ(b.value("SELECT pargh_perpos FROM pardavimaig_h WHERE pargh_id = '" + ret + "'"), "0");
}

TEST(V2x238, ProductionLinesAreNumberedPerDocument) {
    Bench b(Before{"2.38"});
    b.exec("INSERT INTO gamyba_h (gamh_id) VALUES ('G1'), ('G2')");
    // The lines of G1 go in as c, a, b so that numbering by id can be told from the order of
    // entry: P1a gets 1, P1b 2 and P1c 3. G2 starts again at 1, and P9a, which belongs to no
    // document, keeps a null.
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id) VALUES ('P1c', 'G1'), ('P1a', 'G1'), ('P1b', 'G1'), "
           "('P2a', 'G2'), ('P9a', NULL)");
    b.exec("INSERT INTO gamyba_z (gamz_id, gamz_gamh_id) VALUES ('Z1b', 'G1'), ('Z1a', 'G1'), ('Z9a', NULL)");
    b.run("2.38");
    EXPECT_EQ(b.rows("SELECT gamp_id, gamp_eilnr, gamp_eilnr_susije, gamp_kiekis_susije FROM gamyba_p ORDER BY gamp_id"),
              (Rows{"P1a|1|NULL|0.000", "P1b|2|NULL|0.000", "P1c|3|NULL|0.000", "P2a|1|NULL|0.000",
                    "P9a|NULL|NULL|0.000"}));
    EXPECT_EQ(b.rows("SELECT gamz_id, gamz_eilnr FROM gamyba_z ORDER BY gamz_id"),
              (Rows{"Z1a|1", "Z1b|2", "Z9a|NULL"}));
    EXPECT_EQ(b.rows("SELECT gamh_savik_proc FROM gamyba_h ORDER BY gamh_id"), (Rows{"0.00", "0.00"}));
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id) VALUES ('P1d', 'G1')");
    // A line added later takes the column's default 0 and not the next number, 4.
    EXPECT_EQ(b.value("SELECT gamp_eilnr FROM gamyba_p WHERE gamp_id = 'P1d'"), "0");
    // 9 is out of sequence on purpose: a second numbering would turn it back to 1.
    b.exec("UPDATE gamyba_p SET gamp_eilnr = 9 WHERE gamp_id = 'P1a'");
    b.run("2.38");
    EXPECT_EQ(b.value("SELECT gamp_eilnr FROM gamyba_p WHERE gamp_id = 'P1a'"), "9");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_prist_rezerv IS NULL OR pre_prist_term IS NULL "
                      "OR pre_neuzsakyti_tiek IS NULL"),
              "0");
}

TEST(V2x238, TheChartTablesAreLaidFromTheirCopiesAndNothingElseIsTouched) {
    namespace fs = std::filesystem;
    Bench b(Before{"2.38"});
    auto write = [&](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    auto read = [&](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path w = b.workdir;
    // The graph1 files are the new copies and the graph files what they replace, matched by
    // extension: dbf has both, cdx just the new one, and fpt just the old one, which therefore
    // stays as it is.
    write(w / "graph1.dbf", "naujas dbf");
    write(w / "graph1.cdx", "naujas cdx");
    write(w / "graph.dbf", "senas dbf");
    write(w / "graph.fpt", "senas fpt");
    write(w / "kitas.txt", "svetimas");
    fs::create_symlink(w / "kitas.txt", w / "graph1.txt");  // a link is no table of the folder
    fs::create_directory(w / "graph1.dir");
    fs::create_symlink(w / "kitas.txt", w / "graph.cdx.part");  // never written through
    b.run("2.38");
    EXPECT_EQ(read(w / "kitas.txt"), "svetimas");
    EXPECT_EQ(read(w / "graph.dbf"), "naujas dbf");
    EXPECT_EQ(read(w / "graph.cdx"), "naujas cdx");
    EXPECT_EQ(read(w / "graph.fpt"), "senas fpt");
    // Copied and not moved: the graph1 file is still there for the next run.
    EXPECT_EQ(read(w / "graph1.dbf"), "naujas dbf");
    EXPECT_FALSE(fs::exists(w / "graph.txt"));
    EXPECT_FALSE(fs::exists(w / "graph.dir"));
    EXPECT_FALSE(fs::exists(w / "graph.dbf.part"));
    EXPECT_TRUE(b.rec.dialogs().empty());
}

TEST(V2x239, EveryFifoRowOfAVanishedSaleLineRecomputesItsProduct) {
    Bench b(Before{"2.39"});
    // p_fifas1 stood in by a recorder: each call leaves its product and date.
    b.exec("CREATE TABLE t_calls (n int IDENTITY (1, 1) NOT NULL, args varchar(100) NULL)");
    // Replaces the recalculation with one that just notes its arguments; the trimmed id and the
    // bare date give a text that can be compared, and the two defaults let a caller leave out the
    // last arguments.
    ASSERT_GT(b.conn().execute_native(
                  "CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT "
                  "NULL, p_mode integer DEFAULT 1) LANGUAGE plpgsql AS $b$ BEGIN INSERT INTO t_calls (args) "
                  "VALUES (rtrim(p_pre_id) || ' ' || p_nuo::date::text); END $b$"),
              0)
        << b.conn().last_error();
    const std::string pre = b.value("SELECT MIN(pre_id) FROM prekes"), pre2 = b.value("SELECT MAX(pre_id) FROM prekes");
    const std::string kept = b.value("SELECT MIN(pard_id) FROM pardavimai_d");
    b.exec("INSERT INTO pardavimai_d (pard_id, pard_parh_id) VALUES ('_U00000009', 'nera')");
    // Rows 1 and 2 name no existing sale line and row 3 a line whose sale 'nera' is not there:
    // these three lead to a call. Row 4 names a line of the demo firm, row 5 is not 'SP' and row 6
    // names nothing, so they do not. Row 2 is dated before row 1, and each call starts from
    // 2000-01-01 whatever the date of its row.
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_kur, fif_kur_id, fif_data) VALUES "
           "('_U00000001', '" + pre + "', 'SP', 'dingo1', '2011-03-02'), "
           "('_U00000002', '" + pre + "', 'SP', 'dingo2', '2011-03-01'), "
           "('_U00000003', '" + pre2 + "', 'SP', '_U00000009', '2011-03-03'), "
           "('_U00000004', '" + pre2 + "', 'SP', '" + kept + "', '2011-03-04'), "
           "('_U00000005', '" + pre2 + "', 'PP', 'dingo3', '2011-03-05'), "
           "('_U00000006', '" + pre2 + "', 'SP', NULL, '2011-03-06')");
    b.run("2.39");
    // In FIFO date order: the two rows of the first product, then the line whose sale is gone.
    EXPECT_EQ(b.rows("SELECT args FROM t_calls ORDER BY n"),
              (Rows{pre + " 2000-01-01", pre + " 2000-01-01", pre2 + " 2000-01-01"}));
    // Between the two pieces the % of LIKE takes any text, so this asks for '10 dien' followed
    // later by '0,2 ', in exactly one pard_sf23 template.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf23' AND sab_text0 LIKE "
                      "'%10 dien%0,2 %'"),
              "1");
}

}  // namespace
