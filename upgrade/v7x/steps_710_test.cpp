// What steps 7.10 to 7.49 leave: the components of assemblies, the repair products of one
// installation and the FIFO recomputes, the packaging materials merged once, the client-position
// flag of journal rows, the fixed-asset accounts, the income account and depreciation amounts,
// the price-list lines, the coordinates' type, the promotion and fixed flags and the reverse-charge
// service template (their transcripts: upgrade/step/chain_test.cpp). Tables and columns that the
// steps of 5.31 to 6.99 make are laid by the tests that need them, as those steps make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::change_lines;
using Rows = std::vector<std::string>;

// p_fifas1 stood in by a recorder: each call leaves its product, from date, to date and mode.
void record_fifo(Bench& b) {
    b.exec("CREATE TABLE t_calls (n int IDENTITY (1, 1) NOT NULL, args varchar(100) NULL)");
    ASSERT_GT(b.conn().execute_native(
                  "CREATE OR REPLACE PROCEDURE p_fifas1(p_pre_id text, p_nuo timestamp, p_iki timestamp DEFAULT "
                  "NULL, p_mode integer DEFAULT 1) LANGUAGE plpgsql AS $b$ BEGIN INSERT INTO t_calls (args) "
                  "VALUES (rtrim(p_pre_id) || ' ' || p_nuo::date::text || ' ' || coalesce(p_iki::date::text, '-') "
                  "|| ' ' || p_mode::text); END $b$"),
              0)
        << b.conn().last_error();
}
Rows fifo_calls(Bench& b) { return b.rows("SELECT args FROM t_calls ORDER BY n"); }
std::string call(const std::string& product) { return product + " 1900-01-01 2026-01-15 1"; }

// What the steps of 5.31 to 6.99 make and these steps use, as far as they use it: the journal
// tables, client events, buyer price lists and the settlement account setting. The chain before
// the bench makes them now; a table or column it lacks is laid here.
void lay_earlier_steps(Bench& b) {
    auto table = [&](const char* name, const char* sql) {
        if (!tk::lentele(b.s, name)) b.exec(sql);
    };
    auto column = [&](const char* name, const char* col, const std::string& type) {
        if (!tk::laukas(b.s, name, col)) b.exec(std::string("ALTER TABLE ") + name + " ADD " + col + " " + type);
    };
    table("bzurnalas_h",
          "CREATE TABLE bzurnalas_h (bzh_id int IDENTITY (1, 1) NOT NULL PRIMARY KEY, bzh_nr int NULL, "
          "bzh_data datetime NULL, bzh_ivede char(10) NULL)");
    table("bzurnalas_d",
          "CREATE TABLE bzurnalas_d (bzd_id int IDENTITY (1, 1) NOT NULL PRIMARY KEY, bzd_bzh_id int NULL, "
          "bzd_tipas char(3) NULL, bzd_spl_id char(15) NULL, bzd_kln_id char(10) NULL, bzd_kln_poz int NULL DEFAULT 0, "
          "bzd_ivede char(10) NULL)");
    column("bzurnalas_d", "bzd_tipas", "char(3) NULL");
    column("bzurnalas_d", "bzd_kln_id", "char(10) NULL");
    column("bzurnalas_d", "bzd_kln_poz", "int NULL DEFAULT 0");
    table("ivykiai", "CREATE TABLE ivykiai (ivyk_id int IDENTITY (1, 1) NOT NULL PRIMARY KEY, ivyk_pav char(50) NULL)");
    table("kainynai_pirk_h",
          "CREATE TABLE kainynai_pirk_h (kaiph_id char(10) NOT NULL PRIMARY KEY, kaiph_pav char(50) NULL)");
    column("para", "para_sudengimas", "char(15) NULL");
}

std::string first_product(Bench& b) { return b.value("SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1"); }

TEST(V7x710, Step710DeletesEveryComponentOfAnAssemblyWithoutAnOutputLine) {
    Bench b(Before{"7.10"});
    lay_earlier_steps(b);
    record_fifo(b);
    const std::string a = first_product(b), c = b.value("SELECT MAX(pre_id) FROM prekes WHERE pre_tipas = 1");
    b.exec("INSERT INTO gamyba_h (gamh_nr, gamh_suk1_isk2) VALUES ('S1', 1), ('I1', 2)");
    const std::string assembly = b.value("SELECT gamh_id FROM gamyba_h WHERE gamh_nr = 'S1'");
    const std::string disassembly = b.value("SELECT gamh_id FROM gamyba_h WHERE gamh_nr = 'I1'");
    b.exec("INSERT INTO gamyba_p (gamp_gamh_id, gamp_pre_id) VALUES (" + assembly + ", '" + c + "')");
    const std::string output = b.value("SELECT MAX(gamp_id) FROM gamyba_p");
    // Two goods rows of one product (one of them additional), a service row, a row of an output line
    // and a row of a disassembly.
    b.exec("INSERT INTO gamyba_z (gamz_gamh_id, gamz_gamp_id, gamz_pre_id, gamz_tipas, gamz_papildoma, gamz_pastaba) "
           "VALUES (" + assembly + ", NULL, '" + a + "', 1, 0, 'z1'), (" + assembly + ", NULL, '" + a + "', 1, 1, 'z2'), (" +
           assembly + ", NULL, '" + c + "', 2, 0, 'z3'), (" + assembly + ", " + output + ", '" + c + "', 1, 0, 'z4'), (" +
           disassembly + ", NULL, '" + c + "', 1, 0, 'z5')");
    b.run("7.10");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT RTRIM(gamz_pastaba) FROM gamyba_z ORDER BY gamz_pastaba"), (Rows{"z4", "z5"}));
    // The goods product once: its recompute after both rows are gone.
    EXPECT_EQ(fifo_calls(b), Rows{call(a)});
    EXPECT_TRUE(tk::indeksas(b.s, "ivykiai", "ivyk_pranesti"));
}

TEST(V7x710, Step712MovesTheRepairProductOfAProductionToTheProductItRepairs) {
    Bench b(Before{"7.12"});
    record_fifo(b);
    b.exec("UPDATE para SET para_82 = 'WN40317'");
    const std::string made = first_product(b);
    // A repair product, two products whose code (blanks aside) begins with its base code, a repair
    // product with no such product, one whose code is only the prefix, and a plain product.
    b.exec("INSERT INTO prekes (pre_id, pre_code, pre_pav, pre_tipas, pre_aktyvus) VALUES "
           "('_U7120001', 'REM_QX 71', 'Remontas', 1, 1), ('_U7120002', 'QX 71 X', 'Gaminys', 1, 1), "
           "('_U7120003', 'QX71', 'Kitas', 1, 1), ('_U7120004', 'REM_ZQ9', 'Remontas 2', 1, 1), "
           "('_U7120005', 'REM_ ', 'Remontas 3', 1, 1), ('_U7120006', 'PAPRASTA', 'Paprasta', 1, 1)");
    b.exec("INSERT INTO gamyba_h (gamh_nr, gamh_suk1_isk2) VALUES ('G1', 1), ('G2', 1), ('G3', 1), ('G4', 1)");
    auto header = [&](const char* nr) { return b.value(std::string("SELECT gamh_id FROM gamyba_h WHERE gamh_nr = '") + nr + "'"); };
    // G1 starts with the repair product; G2 has it on its second line only; G3 and G4 start with
    // the two repair products that match nothing.
    b.exec("INSERT INTO gamyba_p (gamp_gamh_id, gamp_pre_id) VALUES (" + header("G1") + ", '_U7120001'), (" +
           header("G2") + ", '_U7120006'), (" + header("G2") + ", '_U7120001'), (" + header("G3") + ", '_U7120004'), (" +
           header("G4") + ", '_U7120005')");
    const std::string sale_line = b.value("SELECT MIN(pard_id) FROM pardavimai_d");
    b.exec("UPDATE pardavimai_d SET pard_pre_id = '_U7120001' WHERE pard_id = " + sale_line);
    // A layer of a production's output, whose product is recomputed on every installation.
    b.exec("INSERT INTO fifas (fif_pre_id, fif_iskur, fif_kur) VALUES ('" + made + "', 'GS', ' '), ('" + made + "', ' ', 'SG')");
    b.run("7.12");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT h.gamh_nr, RTRIM(p.gamp_pre_id) FROM gamyba_p p JOIN gamyba_h h ON h.gamh_id = "
                     "p.gamp_gamh_id ORDER BY p.gamp_id"),
              (Rows{"G1|_U7120002", "G2|_U7120006", "G2|_U7120001", "G3|_U7120004", "G4|_U7120005"}));
    EXPECT_EQ(b.value("SELECT RTRIM(pard_pre_id) FROM pardavimai_d WHERE pard_id = " + sale_line), "_U7120002");
    EXPECT_EQ(b.rows("SELECT RTRIM(pre_id) FROM prekes WHERE pre_id LIKE '[_]U712%' AND pre_aktyvus = 0"),
              Rows{"_U7120001"});
    EXPECT_EQ(fifo_calls(b), (Rows{call("_U7120001"), call(made)}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '" + made + "'"), "0");
}

TEST(V7x710, Step715MakesTheTypesWithTheirTableAndMergesThePackagingOnce) {
    Bench b(Before{"7.15"});
    lay_earlier_steps(b);
    b.exec("UPDATE para SET para_82 = 'OU213'");
    b.exec("INSERT INTO medziagos (medz_pav, medz_pav_en) VALUES ('PLASTIKINIS maišas', 'bag'), "
           "('Dėžė plastikinė', 'box'), ('Metalinė juosta', 'band'), ('Kartonas', 'board')");
    auto material = [&](const char* name) {
        return b.value(std::string("SELECT medz_id FROM medziagos WHERE medz_pav = '") + name + "'");
    };
    const std::string bag = material("PLASTIKINIS maišas"), box = material("Dėžė plastikinė"),
                      band = material("Metalinė juosta"), board = material("Kartonas");
    const std::string pre = first_product(b);
    b.exec("UPDATE prekes SET pre_pmedz_id = " + bag + ", pre_p2medz_id3 = " + box + ", pre_pmedz_id2 = " + board +
           " WHERE pre_id = '" + pre + "'");
    const std::string sale = b.value("SELECT MIN(parh_id) FROM pardavimai_h");
    b.exec("UPDATE pardavimai_h SET parh_medz_id = " + band + " WHERE parh_id = " + sale);
    b.run("7.15");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT atip_id, RTRIM(atip_pav) FROM atipai ORDER BY atip_id").size(), 9u);
    EXPECT_EQ(b.value("SELECT RTRIM(atip_pav) FROM atipai WHERE atip_id = 6"), "Oro filrai VDV");
    const Rows materials = b.rows("SELECT medz_id, RTRIM(medz_pav), '[' + RTRIM(medz_pav_en) + ']' FROM medziagos ORDER BY medz_id");
    ASSERT_EQ(materials.size(), 4u);
    EXPECT_EQ(materials[0], board + "|Kartonas|[board]");
    const std::string plastic = material("Plastikas"), metal = material("Metalas");
    EXPECT_EQ(materials[1], plastic + "|Plastikas|[]");
    EXPECT_EQ(b.rows("SELECT pre_pmedz_id, pre_p2medz_id3, pre_pmedz_id2 FROM prekes WHERE pre_id = '" + pre + "'"),
              Rows{plastic + "|" + plastic + "|" + board});
    EXPECT_EQ(b.value("SELECT parh_medz_id FROM pardavimai_h WHERE parh_id = " + sale), metal);
    // A second run finds the three it made and changes nothing.
    b.run("7.15");
    EXPECT_EQ(b.rows("SELECT medz_id, RTRIM(medz_pav), '[' + RTRIM(medz_pav_en) + ']' FROM medziagos ORDER BY medz_id"),
              materials);
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;

    // A table of types that is there gets neither rows nor key.
    Bench c(Before{"7.15"});
    c.exec("CREATE TABLE atipai (atip_id int NOT NULL, atip_pav char(50) NULL)");
    c.run("7.15");
    EXPECT_EQ(c.value("SELECT COUNT(*) FROM atipai"), "0");
    EXPECT_FALSE(tk::indeksaspk(c.s, "atipai", "atip_id"));
}

TEST(V7x710, Step723FlagsTheRowsOnTheAccountsOfTheSettingsAndNoneByAnEmptyItem) {
    Bench b(Before{"7.23"});
    lay_earlier_steps(b);
    b.exec("UPDATE para SET para_kasa = '241,', para_gryni = NULL, para_bankai = ' 24 20', para_darbuotojai = '', "
           "para_sudengimas = ',,', para_skolap = '2410', para_skolat = '4430'");
    // kind, account, client
    const char* rows[][3] = {{"MOK", "2410", "K1"}, {"MOK", "5000", "K1"}, {"MOK", "2420", " "}, {"MOK", "24201", nullptr},
                             {"PAR", "2410", "K2"}, {"PIG", "4430", "K3"}, {"AVA", "2410", "K1"}, {"SER", "2420", "K4"},
                             {"MOK", "2 420 9", "K5"}, {"PAR", "2410", "K6"}};
    // The journal of the chain keeps its rows' accounts and clients to the chart and the clients.
    for (const auto& r : rows) {
        b.exec(std::string("IF NOT EXISTS (SELECT 1 FROM splanas WHERE spl_id = '") + r[1] +
               "') INSERT INTO splanas (spl_id, spl_pav) VALUES ('" + r[1] + "', 'Sąskaita')");
        if (r[2])
            b.exec(std::string("IF NOT EXISTS (SELECT 1 FROM klientai WHERE kln_id = '") + r[2] +
                   "') INSERT INTO klientai (kln_id, kln_pav) VALUES ('" + r[2] + "', 'Klientas')");
    }
    // The rows belong to one entry: the journal of the chain wants every row in an entry.
    b.exec("INSERT INTO bzurnalas_h (bzh_nr) VALUES (723)");
    const std::string entry = b.value("SELECT MAX(bzh_id) FROM bzurnalas_h");
    for (const auto& r : rows)
        b.exec(std::string("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_tipas, bzd_spl_id, bzd_kln_id, bzd_kln_poz) VALUES (") +
               entry + ", '" + r[0] + "', '" + r[1] + "', " + (r[2] ? "'" + std::string(r[2]) + "'" : std::string("NULL")) +
               ", 0)");
    // The first row is flagged already and is not written again; the last has no flag and gets it.
    const std::string first = b.value("SELECT MIN(bzd_id) FROM bzurnalas_d WHERE bzd_bzh_id = " + entry);
    b.exec("UPDATE bzurnalas_d SET bzd_kln_poz = 1 WHERE bzd_id = " + first);
    b.exec("UPDATE bzurnalas_d SET bzd_kln_poz = NULL WHERE bzd_id = (SELECT MAX(bzd_id) FROM bzurnalas_d)");
    const std::string flagged = b.row_versions("bzurnalas_d", "bzd_id = " + first);
    b.run("7.23");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT bzd_kln_poz FROM bzurnalas_d WHERE bzd_bzh_id = " + entry + " ORDER BY bzd_id"),
              (Rows{"1", "0", "0", "0", "1", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(b.row_versions("bzurnalas_d", "bzd_id = " + first), flagged);
    // A second run finds every row as it leaves it and writes none.
    const std::string all = b.row_versions("bzurnalas_d", "true");
    b.run("7.23");
    EXPECT_EQ(b.row_versions("bzurnalas_d", "true"), all);
}

TEST(V7x710, Steps726And727MoveFixedAssetsKeepingTheirAccountOnce) {
    Bench b(Before{"7.26"});
    // The accounts of the case, in the chart the items' accounts refer to.
    for (const char* a : {"120", "201", "1250", "1260", "X", "Y", "Z", "W"})
        b.exec(std::string("IF NOT EXISTS (SELECT 1 FROM splanas WHERE spl_id = '") + a +
               "') INSERT INTO splanas (spl_id, spl_pav) VALUES ('" + a + "', 'Sąskaita " + a + "')");
    b.exec("UPDATE para SET para_atsargos = '201'");
    Rows ids = b.rows("SELECT TOP 4 pre_id FROM prekes ORDER BY pre_id");
    ASSERT_EQ(ids.size(), 4u);
    const char* accounts[] = {"'120'", "'201'", "NULL", "'120'"};
    const char* second[] = {"'X'", "'Y'", "'Z'", "'W'"};
    for (size_t i = 0; i < 4; ++i)
        b.exec(std::string("UPDATE prekes SET pre_ilgalaikis = ") + (i < 3 ? "1" : "0") + ", pre_spl_id = " + accounts[i] +
               ", pre_spl2_id = " + second[i] + " WHERE pre_id = '" + ids[i] + "'");
    const std::string query = "SELECT ISNULL(RTRIM(pre_spl_id), 'NULL') + '/' + RTRIM(pre_spl2_id) FROM prekes WHERE pre_id IN ('" +
                              ids[0] + "', '" + ids[1] + "', '" + ids[2] + "', '" + ids[3] + "') ORDER BY pre_id";
    b.run("7.26");
    EXPECT_EQ(b.rows(query), (Rows{"201/120", "201/Y", "201/Z", "120/W"}));
    b.run("7.27");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows(query), (Rows{"1260/120", "1260/Y", "1260/Z", "120/W"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(para_isigij_savik), RTRIM(para_nusidev_savik) FROM para"), Rows{"1260|1267"});

    // A field that is there keeps its value, and the items go to it.
    Bench c(Before{"7.27"});
    for (const char* a : {"120", "1250"})
        c.exec(std::string("IF NOT EXISTS (SELECT 1 FROM splanas WHERE spl_id = '") + a +
               "') INSERT INTO splanas (spl_id, spl_pav) VALUES ('" + a + "', 'Sąskaita " + a + "')");
    c.exec("ALTER TABLE para ADD para_isigij_savik char(15) NULL");
    c.exec("UPDATE para SET para_isigij_savik = '1250'");
    c.exec("UPDATE prekes SET pre_ilgalaikis = 1, pre_spl_id = '120' WHERE pre_id = '" + ids[0] + "'");
    EXPECT_EQ(change_lines(c.run("7.27")), Rows{"Pridedamas laukas para_nusidev_savik , lentelei:para"});
    EXPECT_EQ(c.rows("SELECT RTRIM(para_isigij_savik) FROM para"), Rows{"1250"});
    EXPECT_EQ(c.value("SELECT RTRIM(pre_spl_id) + '/' + RTRIM(pre_spl2_id) FROM prekes WHERE pre_id = '" + ids[0] + "'"),
              "1250/120");
}

TEST(V7x710, Step729GivesGoodsLinesTheIncomeAccountAndRoundsDepreciation) {
    Bench b(Before{"7.29"});
    const std::string without = "SELECT COUNT(*) FROM pardavimai_d WHERE pard_spl_id IS NULL AND pard_tipas = ";
    Rows lines = b.rows("SELECT TOP 2 pard_id FROM pardavimai_d ORDER BY pard_id");
    b.exec("UPDATE pardavimai_d SET pard_spl_id = NULL, pard_tipas = 1 WHERE pard_id = " + lines[0]);
    b.exec("UPDATE pardavimai_d SET pard_spl_id = NULL, pard_tipas = 2 WHERE pard_id = " + lines[1]);
    // Goods lines without an account, the demo firm's among them, and service lines that keep none.
    EXPECT_NE(b.value(without + "1"), "0");
    const std::string services = b.value(without + "2");
    b.exec("INSERT INTO amortizacija_d (amod_id, amod_nverte) VALUES ('_U7290001', 12.345), ('_U7290002', 12.34), "
           "('_U7290003', 7.004999)");
    b.run("7.29");
    EXPECT_EQ(b.value("SELECT ISNULL(pard_spl_id, 'NULL') FROM pardavimai_d WHERE pard_id = " + lines[0]),
              b.value("SELECT para_pajamos FROM para"));
    EXPECT_EQ(b.value("SELECT ISNULL(pard_spl_id, 'NULL') FROM pardavimai_d WHERE pard_id = " + lines[1]), "NULL");
    EXPECT_EQ(b.value(without + "1"), "0");
    EXPECT_EQ(b.value(without + "2"), services);
    EXPECT_EQ(b.rows("SELECT amod_nverte FROM amortizacija_d ORDER BY amod_id"),
              (Rows{"12.350000", "12.340000", "7.000000"}));
}

TEST(V7x710, Step740CompletesAPriceListTableMadeBeforeAndKeepsItsCounter) {
    Bench b(Before{"7.40"});
    lay_earlier_steps(b);
    b.exec("CREATE TABLE kainynai_pirk1_d (kaipd1_id char(10) NOT NULL, kaipd1_kaiph_id char(10) NULL, "
           "kaipd1_pre_id char(10) NULL)");
    b.exec("INSERT INTO nraktai (nr_lentele, nr_reiksme) VALUES ('pkainynai_prekes', 7)");
    b.run("7.40");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_TRUE(tk::indeksaspk(b.s, "kainynai_pirk1_d", "kaipd1_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "kainynai_pirk1_d", "kaipd1_kaiph_id", "kainynai_pirk_h", "kaiph_id"));
    EXPECT_TRUE(tk::forenkey(b.s, "kainynai_pirk1_d", "kaipd1_pre_id", "prekes", "pre_id"));
    EXPECT_EQ(b.rows("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'pkainynai_prekes'"), Rows{"7"});
}

TEST(V7x710, Step742MakesCoordinatesOfAnotherWidthChar80WithADefault) {
    Bench b(Before{"7.41"});
    b.exec("ALTER TABLE klientai ADD kln_koordinates varchar(40) NULL");
    b.exec("UPDATE klientai SET kln_koordinates = '54.68,25.28'");
    EXPECT_EQ(change_lines(b.run("7.42")), Rows{"Prapleciamas laukas kln_koordinates , lentelei:klientai"});
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = "
                     "'klientai' AND COLUMN_NAME = 'kln_koordinates'"),
              Rows{"char|80"});
    EXPECT_EQ(tk::df(b.s, "klientai", "kln_koordinates"), "kln_koordinates");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_koordinates <> '54.68,25.28'"), "0");
}

TEST(V7x710, Steps744And745SetTheirFlagsOnEveryRunAndRecomputeWrittenOffAssets) {
    Bench b(Before{"7.44"});
    Rows lines = b.rows("SELECT TOP 2 pard_id FROM pardavimai_d ORDER BY pard_id");
    b.exec("INSERT INTO akcijos_h (akch_id, akch_pav, akch_nr) VALUES ('A744', 'Ruduo', 'A744')");
    b.exec("INSERT INTO akcijos_d (akcd_id, akcd_akch_id, akcd_pre_id, akcd_kaina, akcd_kainap) VALUES ('A1', 'A744', "
           "(SELECT MIN(pre_id) FROM prekes), 10, 12.10)");
    b.exec("UPDATE pardavimai_d SET pard_akcd_id = 'A1' WHERE pard_id = " + lines[0]);
    b.run("7.44");
    const std::string flags = "SELECT pard_buvo_akc FROM pardavimai_d WHERE pard_id IN (" + lines[0] + ", " + lines[1] +
                              ") ORDER BY pard_id";
    EXPECT_EQ(b.rows(flags), (Rows{"1", "0"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_buvo_akc IS NULL"), "0");
    // The flag stays when the link goes, and a line that gets a link gets it on the next run.
    b.exec("UPDATE pardavimai_d SET pard_akcd_id = NULL WHERE pard_id = " + lines[0]);
    b.exec("UPDATE pardavimai_d SET pard_akcd_id = 'A1' WHERE pard_id = " + lines[1]);
    b.run("7.44");
    EXPECT_EQ(b.rows(flags), (Rows{"1", "1"}));

    // Receipts that were there count as fixed; a later one keeps its default.
    const std::string receipts = b.value("SELECT COUNT(*) FROM pos_h");
    const std::string asset = first_product(b);
    b.exec("UPDATE prekes SET pre_ilgalaikis = 1 WHERE pre_id = '" + asset + "'");
    b.exec("INSERT INTO nurasymai_h (nurh_nr) VALUES ('N1')");
    const std::string off = b.value("SELECT MAX(nurh_id) FROM nurasymai_h");
    b.exec("INSERT INTO nurasymai_d (nurd_nurh_id, nurd_pre_id) VALUES (" + off + ", '" + asset + "'), (" + off + ", '" +
           asset + "')");
    // Its layers go before its recompute (the step's script makes the procedure again, so the
    // layers, not a recorder, show the recompute).
    b.exec("INSERT INTO fifas (fif_pre_id, fif_iskur) VALUES ('" + asset + "', 'TS')");
    b.run("7.45");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_pre_id = '" + asset + "'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pos_h WHERE posh_fiksuota = 1"), receipts);
    b.exec("INSERT INTO pos_h (posh_nr) VALUES ('U745')");
    b.run("7.45");
    EXPECT_EQ(b.value("SELECT posh_fiksuota FROM pos_h WHERE posh_nr = 'U745'"), "0");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
}

TEST(V7x710, Step749AddsTheReverseChargeServiceTemplateOnce) {
    Bench b(Before{"7.49"});
    b.run("7.49");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_kas), RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus, RTRIM(aoph_ivede) FROM "
                     "autooperacijos_h WHERE aoph_id = 'Servatv'"),
              Rows{"Serv|Servisas pard. atvirkštinis PVM|0|1|tester"});
    EXPECT_EQ(b.rows("SELECT aopd_hiddet, aopd_grup, ISNULL(RTRIM(aopd_spl_id), 'NULL'), aopd_suma1, aopd_suma2, "
                     "aopd_suma3 + aopd_suma4 + aopd_suma5 + aopd_suma6 + aopd_suma7 + aopd_suma8, aopd_pvm1, aopd_pvm2, "
                     "aopd_pvm3 + aopd_pvm4, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, RTRIM(aopd_turinys_pav) "
                     "FROM autooperacijos_d WHERE aopd_aoph_id = 'Servatv' ORDER BY aopd_id"),
              (Rows{"1|1|NULL|1|1|0|1|1|0|1|1|3|Pirkėjų įsiskolinimas",
                    "2|2|500|1|1|0|0|0|0|2|2|3|Parduotos prekės ir paslaugos",
                    "2|2|4484|0|0|0|1|1|0|2|2|3|Mokėtinas PVM", "1|1|NULL|0|0|0|1|1|0|2|2|3|Atvirkštinis PVM",
                    "1|2|4484|0|0|0|1|1|0|1|1|3|Mokėtinas PVM"}));

    // A template of that id and kind that is there stays as it is, however few its lines.
    Bench c(Before{"7.49"});
    c.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('Servatv', 'serv', 'Mano')");
    c.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_turinys_pav) VALUES ('Servatv', 'vienintelė')");
    const Rows lines = c.run("7.49");
    EXPECT_EQ(lines.size(), 2u);  // the banner and the member flag
    EXPECT_EQ(c.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'Servatv'"), "1");
}

// Every step of 7.10 to 7.49 in order, on the chain with what the steps of 5.31 to 6.99 make laid:
// no SQL error dialog.
TEST(V7x710, TheStepsRunWithoutADialogOnceTheEarlierStepsMadeWhatTheyNeed) {
    Bench b(Before{"7.10"});
    lay_earlier_steps(b);
    for (const upgrade::StepInfo& i : upgrade::registry()) {
        int n = *upgrade::version_number(i.version);
        if (n < 710 || n > 749) continue;
        b.run(i.version);
    }
    for (const auto& d : b.rec.dialogs()) ADD_FAILURE() << d.text;
}

}  // namespace
