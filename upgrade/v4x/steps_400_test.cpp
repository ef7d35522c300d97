// What steps 4.00 to 4.34 leave on the demo firm: the chart-of-accounts flags and the two shipped
// charts merged in, the bank-transfer posting template, the free journal numbers the preamble
// keeps, disassembly and the production columns, 4.32 run by 4.31 and again by the host, the
// packaging and previous-price columns and the cost objects (their transcripts:
// upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/host/host.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The lines of a run that add or drop something (every line but the banner, scripts and templates).
Rows changes(const Rows& lines) {
    Rows out;
    for (const std::string& l : lines)
        if (l.rfind("Pridedam", 0) == 0 || l.rfind("Trinamas", 0) == 0) out.push_back(l);
    return out;
}

// id | name | type | balance-sheet flag | profit-and-loss flag of the accounts named.
Rows accounts(Bench& b, const std::string& ids) {
    return b.rows("SELECT RTRIM(spl_id), RTRIM(spl_pav), spl_tipas, spl_b, spl_p FROM splanas WHERE spl_id IN (" + ids +
                  ") ORDER BY spl_id");
}

const char* const kRuleAccounts = "'1', '12', '120', '1201', '13', '241', '3', '5', '50', '52', '61', '612', '62', '7'";

TEST(V4x400, Step412DerivesTheFlagsOnceAndTheShippedChartSetsWhatItLists) {
    Bench b(Before{"4.12"});
    b.run("4.12");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // Of type 1: codes shorter than 4 (balance sheet) or 3 (profit and loss) of their classes; 241
    // and 50 are of other types, 7 of neither class. The shipped chart renames 12 and takes its flag
    // away, gives one to 1201 and 612, and brings 13 and 62.
    EXPECT_EQ(accounts(b, kRuleAccounts),
              (Rows{"1|Ilgalaikis turtas|1|1|0", "12|Materialusis ilgalaikis turtas|1|0|0", "120|Žemė|1|1|0",
                    "1201|Žemė (įsigijimo savikaina)|1|1|0", "13|Finansinis turtas|1|1|0",
                    "241|Pirkėjų įsiskolinimas|2|0|0", "3|Nuosavas kapitalas|1|1|0", "5|Pajamos|1|0|1",
                    "50|Pardavimo pajamos (kasos aparatas)|5|0|0", "52|Kitos veiklos pajamos|1|0|1",
                    "61|Pardavimo sąnaudos|1|0|1", "612|Reklamos sąnaudos|1|0|1",
                    "62|Finansinės veiklos sąnaudos|1|0|1", "7|Nebalansinės sąskaitos|1|0|0"}));
    // An account the chart lacked comes with the merged columns only.
    EXPECT_EQ(b.rows("SELECT spl_gylis, RTRIM(spl_spl_id), spl_splr_id, ISNULL(spl_ivede, 'NULL'), "
                     "ISNULL(CONVERT(char(10), spl_idata, 102), 'NULL') FROM splanas WHERE spl_id = '13'"),
              (Rows{"2|1|1|NULL|NULL"}));
    EXPECT_TRUE(tk::indeksas(b.s, "splanas", "spl_b"));
    EXPECT_TRUE(tk::indeksas(b.s, "splanas", "spl_p"));

    // A second run derives nothing again and merges again: a listed account is set back, an
    // account that the chart does not list keeps what a user gave it.
    b.exec("UPDATE splanas SET spl_pav = 'Taisyta', spl_b = 1 WHERE spl_id = '12'");
    b.exec("UPDATE splanas SET spl_b = 0 WHERE spl_id = '120'");
    EXPECT_EQ(changes(b.run("4.12")), Rows{});
    EXPECT_EQ(accounts(b, "'12', '120'"), (Rows{"12|Materialusis ilgalaikis turtas|1|0|0", "120|Žemė|1|0|0"}));
}

TEST(V4x400, Step412AddsNoIndexForAFlagThatWasThere) {
    Bench b(Before{"4.12"});
    b.exec("ALTER TABLE splanas ADD spl_b int NULL DEFAULT (0)");
    EXPECT_EQ(changes(b.run("4.12")),
              (Rows{"Pridedamas laukas spl_p , lentelei:splanas", "Pridedamas indeksas spl_p , lentelei:splanas"}));
    EXPECT_FALSE(tk::indeksas(b.s, "splanas", "spl_b"));
    // The rule and the null fill of a flag that was there are not run; the shipped chart sets it
    // where it lists one.
    EXPECT_EQ(accounts(b, "'1', '1201', '5'"), (Rows{"1|Ilgalaikis turtas|1|NULL|0",
                                                     "1201|Žemė (įsigijimo savikaina)|1|1|0", "5|Pajamos|1|NULL|1"}));
}

TEST(V4x400, Step426SetsTypeAndFlagsOfListedAccountsAndKeepsTheirNames) {
    Bench b(Before{"4.26"});
    b.run("4.26");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(accounts(b, "'12', '14', '50'"),
              (Rows{"12|Materialusis ilgalaikis turtas|1|1|0", "14|Kitas ilgalaikis turtas|1|1|0",
                    "50|Pardavimo pajamos (kasos aparatas)|5|0|1"}));
    EXPECT_EQ(b.rows("SELECT spl_gylis, RTRIM(spl_spl_id), spl_splr_id FROM splanas WHERE spl_id = '14'"), (Rows{"2|1|1"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE kln_leisti_skola_pirk = 0"),
              b.value("SELECT COUNT(*) FROM klientai"));
    // Every run sets them back and brings back what was deleted.
    b.exec("UPDATE splanas SET spl_p = 0, spl_tipas = 2 WHERE spl_id = '50'");
    b.exec("DELETE FROM splanas WHERE spl_id = '14'");
    EXPECT_EQ(changes(b.run("4.26")), Rows{});
    EXPECT_EQ(accounts(b, "'14', '50'"),
              (Rows{"14|Kitas ilgalaikis turtas|1|1|0", "50|Pardavimo pajamos (kasos aparatas)|5|0|1"}));
}

const char* const kTransferTemplate =
    "SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_grup, ISNULL(aopd_spl_id, 'NULL'), aopd_suma1, aopd_suma2, "
    "aopd_suma3, aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, '[' + RTRIM(aopd_turinys_pav) + ']' "
    "FROM autooperacijos_d WHERE aopd_aoph_id = 'ban_ban' ORDER BY aopd_id";

TEST(V4x400, Step411SeedsTheBankTransferTemplateOnceAndDatesDepreciationPeriods) {
    Bench b(Before{"4.11"});
    b.exec("INSERT INTO amortizacija_h (amoh_id, amoh_nr) VALUES ('A411', 'A1')");
    b.run("4.11");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus, aoph_sumuoti, aoph_nesumuoti_sf "
                     "FROM autooperacijos_h WHERE aoph_id = 'ban_ban' AND aoph_kas = 'ban_ban'"),
              (Rows{"Bankas -> Bankas|1|1|0|0"}));
    // template | from | account from | account | amounts 1-3 | number | sides | text rule | text
    const Rows lines{"ban_ban|1|1|NULL|1|1|0|1|1|2|1|[]", "ban_ban|2|1|NULL|1|1|0|2|2|1|1|[]"};
    EXPECT_EQ(b.rows(kTransferTemplate), lines);
    EXPECT_EQ(b.rows("SELECT amoh_periodas_metai, amoh_periodas_menuo FROM amortizacija_h"), (Rows{"0|0"}));
    b.run("4.11");
    EXPECT_EQ(b.rows(kTransferTemplate), lines);
    // A header whose lines were removed keeps none.
    b.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = 'ban_ban'");
    b.run("4.11");
    EXPECT_EQ(b.rows(kTransferTemplate), Rows{});
}

TEST(V4x400, Step411AddsNoLinesWithoutItsHeader) {
    Bench b(Before{"4.11"});
    // The id is taken by a template of another kind: the header cannot be made, and its lines
    // would join that template on every run.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('ban_ban', 'mok2_8', 'Kitas')");
    for (int run = 0; run < 2; ++run) {
        b.run("4.11");
        EXPECT_EQ(b.rec.dialogs().size(), size_t(run + 1));
        EXPECT_EQ(b.rows(kTransferTemplate), Rows{});
    }
}

TEST(V4x400, SettingsFieldsAndTheIssuedFlagOfSales) {
    Bench b(Before{"4.13"});
    b.run("4.13");
    std::string sum = "para_140";
    for (int n = 141; n <= 149; ++n) sum += " + para_" + std::to_string(n);
    EXPECT_EQ(b.value("SELECT " + sum + " FROM para"), "0");
    // A flag that was there without its index is left so.
    b.exec("ALTER TABLE pardavimai_h ADD parh_isduota int NULL DEFAULT (0)");
    b.run("4.14");
    EXPECT_FALSE(tk::indeksas(b.s, "pardavimai_h", "parh_isduota"));
}

// From 4.15 on the pool keeps the numbers of the old journal that are not numerals.
TEST(V4x400, ThePreambleKeepsNumbersThatAreNotNumeralsFrom415On) {
    struct Case {
        const char* version;
        Rows kept;
    };
    for (const Case& c : {Case{"4.14", {"999999"}}, Case{"4.15", {"999999", "S-3"}}}) {
        Bench b(Before{c.version});
        // Used as a numeral, used with a letter, unused.
        b.exec("INSERT INTO bz_nr (bznr_nr) VALUES ('1'), ('S-3'), ('999999')");
        b.run(c.version);
        EXPECT_EQ(b.rows("SELECT RTRIM(bznr_nr) FROM bz_nr ORDER BY bznr_nr"), c.kept) << c.version;
    }
}

TEST(V4x400, RightsOfCustomersAndOfThePrintList) {
    Bench b(Before{"4.17"});
    b.run("4.17");
    b.run("4.18");
    b.run("4.19");
    b.run("4.20");
    b.run("4.21");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_pav), ISNULL(teif_tgr_id, 'NULL'), RTRIM(teif_ivede) "
                     "FROM teisiu_formos WHERE teif_id IN ('kln_tiek', 'kln_pirk', 'sp_mod') ORDER BY teif_id"),
              (Rows{"kln_pirk|Klientai->Rodyti pirkėjus|kln|tester", "kln_tiek|Klientai->Rodyti tiekėjus|kln|tester",
                    "sp_mod|Spausdinimas->Modifikuoti sarašą|NULL|tester"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_su_kortele = 0"),
              b.value("SELECT COUNT(*) FROM pardavimai_h"));
    // A right whose id exists keeps its title and group.
    b.exec("UPDATE teisiu_formos SET teif_pav = 'Savas', teif_tgr_id = 'pard' WHERE teif_id = 'kln_tiek'");
    b.run("4.17");
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_pav), RTRIM(teif_tgr_id) FROM teisiu_formos WHERE teif_id = 'kln_tiek'"),
              (Rows{"Savas|pard"}));
}

// A production document with one consumption and one output line, made before the step.
void add_production(Bench& b) {
    b.exec("INSERT INTO gamyba_h (gamh_id, gamh_nr, gamh_data) VALUES ('G424', 'G1', '20150920')");
    b.exec("INSERT INTO gamyba_z (gamz_id, gamz_gamh_id, gamz_pre_id, gamz_kiekis) "
           "SELECT 'Z424', 'G424', MIN(pre_id), 2 FROM prekes");
    b.exec("INSERT INTO gamyba_p (gamp_id, gamp_gamh_id, gamp_pre_id, gamp_kiekis, gamp_koregavo) "
           "SELECT 'P424', 'G424', MAX(pre_id), 1, 'jonas' FROM prekes");
}

TEST(V4x400, Step424DisassemblyNormsAndTheDirectionOfProduction) {
    Bench b(Before{"4.24"});
    add_production(b);
    b.run("4.24");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT gamh_suk1_isk2 FROM gamyba_h"), (Rows{"1"}));
    EXPECT_EQ(b.rows("SELECT ISNULL(gamp_gamz_id, 'NULL') FROM gamyba_p"), (Rows{"NULL"}));
    b.exec("UPDATE gamyba_p SET gamp_gamz_id = 'Z424'");
    EXPECT_THROW(b.exec("UPDATE gamyba_p SET gamp_gamz_id = 'NERA'"), std::exception);
    // A norm: its defaults, its keys.
    b.exec("INSERT INTO pre_iskomplekt (preik_pre_id, preik_pre_id_iskomplekt) SELECT MIN(pre_id), MAX(pre_id) FROM prekes");
    EXPECT_EQ(b.rows("SELECT preik_id, preik_norma, '[' + RTRIM(preik_pastaba) + ']' FROM pre_iskomplekt"), (Rows{"1|0.00000|[]"}));
    EXPECT_THROW(b.exec("INSERT INTO pre_iskomplekt (preik_pre_id, preik_pre_id_iskomplekt) VALUES ('NERA', 'NERA')"),
                 std::exception);
    EXPECT_TRUE(tk::indeksaspk(b.s, "pre_iskomplekt", "preik_id"));
    // The indexes stand on guards of their own: one missing is made by a later run.
    b.exec("DROP INDEX gamyba_h.gamh_suk1_isk2");
    b.exec("DROP INDEX gamyba_p.gamp_gamz_id");
    EXPECT_EQ(changes(b.run("4.24")), (Rows{"Pridedamas indeksas gamp_gamz_id , lentelei:gamyba_p",
                                             "Pridedamas indeksas gamh_suk1_isk2 , lentelei:gamyba_h"}));
}

TEST(V4x400, Step425NormsScratchColumnsAndTheDroppedColumns) {
    Bench b(Before{"4.25"});
    add_production(b);
    // A database that has the column which only some have, with a default and an index.
    b.exec("ALTER TABLE gamyba_p ADD gamp_papildoma int NULL DEFAULT (0)");
    b.exec("CREATE INDEX gamp_papildoma ON gamyba_p (gamp_papildoma)");
    Rows drops;
    for (const std::string& l : b.run("4.25"))
        if (l.rfind("Trinamas", 0) == 0) drops.push_back(l);
    EXPECT_EQ(drops, (Rows{"Trinamas laukas gamp_papildoma , lentelei:gamyba_p",
                           "Trinamas laukas gamp_koef_z1 , lentelei:gamyba_p"}));
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    for (const char* c : {"gamp_papildoma", "gamp_koef_z1"}) EXPECT_FALSE(tk::laukas(b.s, "gamyba_p", c)) << c;
    EXPECT_EQ(b.rows("SELECT gamp_norma, ISNULL(gamp_gamz_id_tmp, 'NULL'), ISNULL(gamp_id_tmp, 'NULL') FROM gamyba_p"),
              (Rows{"0.00000|NULL|NULL"}));
    EXPECT_EQ(b.rows("SELECT ISNULL(gamz_gamp_id_tmp, 'NULL'), ISNULL(gamz_id_tmp, 'NULL') FROM gamyba_z"),
              (Rows{"NULL|NULL"}));
    // The change history of output lines records a change.
    b.exec("UPDATE gamyba_p SET gamp_kiekis = 3");
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_lent_id), RTRIM(ist_pav), RTRIM(ist_old), RTRIM(ist_new), RTRIM(ist_koregavo) "
                     "FROM istorija WHERE ist_lent = 'gamyba_p'"),
              (Rows{"P424|gamp_kiekis|1.000|3.000|jonas"}));
    b.exec("DROP INDEX gamyba_p.gamp_id_tmp");
    EXPECT_EQ(changes(b.run("4.25")), (Rows{"Pridedamas indeksas gamp_id_tmp , lentelei:gamyba_p"}));
}

TEST(V4x400, Step416RecordsTheChangesOfTheOldJournal) {
    Bench b(Before{"4.16"});
    b.run("4.16");
    b.exec("UPDATE bzurnalas SET bz_turinys = N'Pataisyta', bz_koregavo = 'ona' WHERE bz_id = '9352001'");
    // The login column turned from null is not a change the history records.
    EXPECT_EQ(b.rows("SELECT RTRIM(ist_pav), RTRIM(ist_old), RTRIM(ist_new), RTRIM(ist_koregavo) FROM istorija "
                     "WHERE ist_lent = 'bzurnalas' AND RTRIM(ist_lent_id) = '9352001'"),
              (Rows{"bz_turinys|D352|Pataisyta|ona"}));
}

TEST(V4x400, Step431EndsWithTheWholeOf432AndTheHostsRunOf432FindsItDone) {
    Bench b(Before{"4.31"});
    const std::string items = b.value("SELECT COUNT(*) FROM prekes");
    Rows first = b.run("4.31");
    auto banner = std::find(first.begin(), first.end(), "Tikrinama versija v4.32 Versija ideta 2015.12.08");
    ASSERT_NE(banner, first.end());
    EXPECT_EQ(changes(Rows(first.begin(), banner)), Rows{});
    EXPECT_EQ(changes(Rows(banner, first.end())).size(), 21u);
    EXPECT_EQ(b.run("4.32"), (Rows{"Tikrinama versija v4.32 Versija ideta 2015.12.08"}));
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // Items there were count one second-level package, a new one none; ids null, weights 0.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_pak2_skaicius = 1 AND pre_pak2_id IS NULL AND "
                      "pre_p2medz_id IS NULL AND pre_barkodas_pak2 = '' AND pre_svoris_pak2 = 0 AND "
                      "pre_svorisb_pak2 = 0 AND pre_pakuoteje2 = 0"),
              items);
    b.exec("INSERT INTO prekes (pre_id, pre_pav) VALUES ('P432', 'Nauja')");
    EXPECT_EQ(b.value("SELECT pre_pak2_skaicius FROM prekes WHERE pre_id = 'P432'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_medz_id IS NULL AND parh_svoris = 0 AND "
                      "parh_paletes = 0"),
              b.value("SELECT COUNT(*) FROM pardavimai_h"));
    EXPECT_TRUE(tk::forenkey(b.s, "servisas_h", "serh_medz_id", "medziagos", "medz_id"));
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_barkodas_pak2"));
}

TEST(V4x400, TheHostRecordsEachOf431And432Once) {
    Bench b(Before{"4.31"});
    std::vector<std::string> args{"--unattended", "--from", "4.31", "--to", "4.32", "--workdir", b.workdir.string(),
                                  "--update", upgrade::testing::update_folder().string(), "--connect",
                                  b.db.connection_string()};
    ::testing::internal::CaptureStdout();
    int status = upgrade::host::main(args);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << out;
    size_t banners = 0;
    for (size_t at = out.find("Tikrinama versija v4.32"); at != std::string::npos;
         at = out.find("Tikrinama versija v4.32", at + 1))
        ++banners;
    EXPECT_EQ(banners, 2u) << out;
    EXPECT_EQ(b.rows("SELECT version, COUNT(*) FROM db_upgrade_runs GROUP BY version ORDER BY version"),
              (Rows{"4.31|1", "4.32|1"}));
}

TEST(V4x400, Step433PreviousPricesAreZero) {
    Bench b(Before{"4.33"});
    b.run("4.33");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_pard_old = 0 AND pard_pardp_old = 0"),
              b.value("SELECT COUNT(*) FROM pardavimai_d"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h WHERE parh_par_pard_old = 0 AND parh_par_pardp_old = 0"),
              b.value("SELECT COUNT(*) FROM pardavimai_h"));
}

TEST(V4x400, Step434CostObjectsOnADatabaseWithoutDepreciationAndWithAKeylessCatalogue) {
    Bench b(Before{"4.34"});
    b.exec("DROP TABLE amortizacija_d");
    b.exec("DROP TABLE amortizacija_h");
    b.exec("CREATE TABLE objektai (obj_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, obj_pav char(80) NULL)");
    b.exec("INSERT INTO objektai (obj_id, obj_pav) VALUES ('O1', 'Parduotuvė'), ('O2', 'Sandėlis')");
    Rows lines = changes(b.run("4.34"));
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(lines.size(), 2u + 11u * 3u);
    for (const std::string& l : lines) EXPECT_EQ(l.find("amortizacija"), std::string::npos) << l;
    EXPECT_TRUE(tk::indeksaspk(b.s, "objektai", "obj_id"));
    EXPECT_EQ(b.rows("SELECT RTRIM(obj_id), obj_aktyvus FROM objektai ORDER BY obj_id"), (Rows{"O1|1", "O2|1"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM bzurnalas WHERE bz_obj_id IS NULL"), b.value("SELECT COUNT(*) FROM bzurnalas"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_d WHERE pard_obj_id IS NULL"),
              b.value("SELECT COUNT(*) FROM pardavimai_d"));
    b.exec("UPDATE pardavimai_h SET parh_obj_id = 'O1'");
    EXPECT_THROW(b.exec("UPDATE pirkimai_d SET pird_obj_id = 'NERA'"), std::exception);
}

}  // namespace
