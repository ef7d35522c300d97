// What step 3.99 leaves on the demo firm: fixed-asset items and write-offs, the depreciation
// documents with their keys, counters, rights and posting templates, and the accounts of the
// settings row (its transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Runs the step once on a database as it stands before 3.99 and checks the rows, keys and defaults
// it leaves, then changes one account and runs it again to show that a repeat neither adds nor
// overwrites.
TEST(V3x399, Step399BringsTheAssetsTheirDocumentsAccountsAndTemplates) {
    Bench b(Before{"3.99"});
    // A write-off made before the step (the firm's own are made by later versions' screens).
    b.exec("INSERT INTO nurasymai_h (nurh_id, nurh_nr, nurh_data) VALUES ('_U00000007', 'N1', '20150601')");
    // Both counts are taken before the run and compared later with counts filtered on the new
    // columns. Equality then shows two things at once: no row came or went, and each row holds the
    // expected values. A column left NULL would fail too, since NULL = 0 is not true in SQL.
    const std::string items = b.value("SELECT COUNT(*) FROM prekes");
    const std::string write_offs = b.value("SELECT COUNT(*) FROM nurasymai_h");
    b.run("3.99");
    // The text after << is evaluated only when the check fails, so dialogs()[0] is never read from
    // an empty list.
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // The accounts as the numbers' text, left-aligned.
    EXPECT_EQ(b.rows("SELECT '[' + para_ilgalaik_mat + ']', '[' + para_ilgalaik_nemat + ']', '[' + para_nusidev_sanaudos "
                     "+ ']', '[' + para_gryni + ']' FROM para"),
              (Rows{"[1227           ]|[1128           ]|[611            ]|[275            ]"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(nr_lentele), nr_reiksme FROM nraktai WHERE nr_lentele LIKE 'amortizacija%' ORDER BY 1"),
              (Rows{"amortizacija_d|0", "amortizacija_h|0", "amortizacija_nr|0"}));
    // Every item and write-off there is an ordinary one, with no depreciation settings.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_ilgalaikis = 0 AND pre_nusidev_men = 0 AND "
                      "pre_nusidev_iki = 0 AND pre_nusidev_kas = 0 AND pre_nusidev_nuo IS NULL"),
              items);
    // N1, inserted above, is among these rows, so the check has a write-off to look at even if the
    // firm has none.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM nurasymai_h WHERE nurh_ilgalaikis = 0 AND nurh_aoph_id IS NULL AND "
                      "nurh_bz_nr IS NULL"),
              write_offs);
    EXPECT_TRUE(tk::indeksas(b.s, "prekes", "pre_ilgalaikis"));
    EXPECT_TRUE(tk::forenkey(b.s, "nurasymai_h", "nurh_aoph_id", "autooperacijos_h", "aoph_id"));

    // A depreciation document with a line: its keys hold, its defaults are those of the table.
    b.exec("INSERT INTO amortizacija_h (amoh_id, amoh_aoph_id, amoh_san_id) VALUES ('A1', 'amort2', "
           "(SELECT MIN(san_id) FROM sandeliai))");
    // The line names header A1, so the header has to be inserted first.
    b.exec("INSERT INTO amortizacija_d (amod_id, amod_amoh_id, amod_pre_id) VALUES ('L1', 'A1', "
           "(SELECT MIN(pre_id) FROM prekes))");
    // Three inserts that must be refused: a line under a header that does not exist, a header with
    // an unknown account, and a second header with the id A1. A refused insert leaves no row,
    // which is why the two queries below expect exactly one row each.
    EXPECT_THROW(b.exec("INSERT INTO amortizacija_d (amod_id, amod_amoh_id) VALUES ('L2', 'NERA')"), std::exception);
    EXPECT_THROW(b.exec("INSERT INTO amortizacija_h (amoh_id, amoh_spl_id) VALUES ('A2', 'NERA')"), std::exception);
    EXPECT_THROW(b.exec("INSERT INTO amortizacija_h (amoh_id) VALUES ('A1')"), std::exception);
    // The brackets make the blank number visible and tell it from NULL, which would turn the whole
    // expression NULL.
    EXPECT_EQ(b.rows("SELECT '[' + amoh_nr + ']', amoh_nsuma, amoh_patvirtinta, ISNULL(amoh_bz_nr, 'NULL') FROM "
                     "amortizacija_h"),
              (Rows{"[          ]|0.0000|0|NULL"}));
    // The decimals are part of the check, as they show each column's scale: 0.000 for the
    // quantity, 0.000000 for the rate.
    EXPECT_EQ(b.rows("SELECT amod_kiekis, amod_nusidev_norma, amod_nverte, amod_pvm, amod_eilnr FROM amortizacija_d"),
              (Rows{"0.000|0.000000|0.000000|0.00|0"}));

    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_id), RTRIM(aoph_kas), RTRIM(aoph_pav), aoph_pagrindinis, aoph_aktyvus, "
                     "aoph_sumuoti, aoph_nesumuoti_sf FROM autooperacijos_h WHERE aoph_id IN ('amort2', 'nur_it2') "
                     "ORDER BY 1"),
              (Rows{"amort2|amort|Ilg. turto nusidėvėjimas|1|1|0|0", "nur_it2|nur_it|Ilg. turto nurašymas|1|1|0|0"}));
    // template | from | account from | account | amounts 1-3 | number | sides | text rule | text
    EXPECT_EQ(b.rows("SELECT RTRIM(aopd_aoph_id), aopd_hiddet, aopd_grup, ISNULL(RTRIM(aopd_spl_id), 'NULL'), "
                     "aopd_suma1, aopd_suma2, aopd_suma3, aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, "
                     "'[' + RTRIM(aopd_turinys_pav) + ']' FROM autooperacijos_d WHERE aopd_aoph_id IN ('amort2', 'nur_it2') "
                     "ORDER BY aopd_id"),
              (Rows{"amort2|1|2|611|1|0|0|1|1|2|3|[Nusidėvėjimo sąnaudos]", "amort2|2|1|NULL|1|0|0|1|2|1|2|[]",
                    "nur_it2|1|2|1220|1|0|0|1|2|1|3|[IT įsigyjimo savikaina]",
                    "nur_it2|2|2|611|0|0|1|1|1|2|3|[Likutinė vertė]", "nur_it2|2|1|NULL|0|1|0|1|1|2|2|[]"}));
    // In LIKE a bare underscore matches any character; [_] matches only the underscore itself.
    EXPECT_EQ(b.rows("SELECT RTRIM(teif_id), RTRIM(teif_tgr_id), RTRIM(teif_ivede) FROM teisiu_formos WHERE teif_id LIKE "
                     "'amort[_]%' ORDER BY teif_id"),
              (Rows{"amort_dok|amo|tester", "amort_na|amo|tester", "amort_sp|amo|tester", "amort_ta|amo|tester",
                    "amort_tr|amo|tester"}));
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_pav), '[' + RTRIM(tgr_tgr_id) + ']' FROM teigrupes WHERE tgr_id = 'amo'"),
              (Rows{"Nusidėvėjimas|[]"}));

    // A second run adds nothing and leaves an installation's own account.
    b.exec("UPDATE para SET para_gryni = '271,272'");
    // rfind with position 0 looks only at the start of the line, so this rejects lines such as
    // "Pridedamas indeksas" and "Pridedama teisė".
    for (const std::string& line : b.run("3.99")) EXPECT_EQ(line.rfind("Prid", 0), std::string::npos) << line;
    // The first run left 275 here, so a step that filled the account again would show.
    EXPECT_EQ(b.value("SELECT RTRIM(para_gryni) FROM para"), "271,272");
    // Two lines of amort2 and three of nur_it2, as after the first run.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id IN ('amort2', 'nur_it2')"), "5");
}

// Indexes are dropped after a first run while their columns stay. The second run brings back those
// of nurh_aoph_id and nurh_bz_nr; the other three go unmade because their columns are already
// there.
TEST(V3x399, Step399TriesTheWriteOffLinkIndexesOnEveryRunTheOthersOnlyWithTheirColumn) {
    Bench b(Before{"3.99"});
    b.run("3.99");
    // With the key gone, the second run has to add it again, and its line is expected between
    // those of the two indexes.
    b.exec("ALTER TABLE nurasymai_h DROP CONSTRAINT FK_nurasymai_h_autooperacijos_h_nurh_aoph_id");
    for (const char* index : {"nurasymai_h.nurh_aoph_id", "nurasymai_h.nurh_bz_nr", "nurasymai_h.nurh_ilgalaikis",
                              "prekes.pre_ilgalaikis", "amortizacija_h.amoh_nr"})
        b.exec(std::string("DROP INDEX ") + index);
    // The whole output is compared, so an extra line or a changed order fails. It also shows that
    // the three scripts run again on a repeat.
    EXPECT_EQ(b.run("3.99"),
              (Rows{"Tikrinama versija v3.99 Versija ideta 2015.06.12", ".F.", ".F.",
                    "Pridedamas indeksas nurh_aoph_id , lentelei:nurasymai_h",
                    "Pridedamas FK_key FK_nurasymai_h_autooperacijos_h_nurh_aoph_id , lentelei:nurasymai_h",
                    "Pridedamas indeksas nurh_bz_nr , lentelei:nurasymai_h", ".F.",
                    "Ivykdytas SQL skriptas: \\sql\\f_perkelta_399.sql", ".F.",
                    "Ivykdytas SQL skriptas: \\sql\\f_lik_verte_399.sql", ".F.",
                    "Ivykdytas SQL skriptas: \\sql\\p_fifas1_399.sql"}));
    EXPECT_FALSE(tk::indeksas(b.s, "prekes", "pre_ilgalaikis"));
    EXPECT_FALSE(tk::indeksas(b.s, "nurasymai_h", "nurh_ilgalaikis"));
    EXPECT_FALSE(tk::indeksas(b.s, "amortizacija_h", "amoh_nr"));
}

// The rows are put in before the step's first run, under ids the step itself uses, so it must
// recognise them by id and keep their contents.
TEST(V3x399, Step399LeavesWhatTheInstallationHas) {
    Bench b(Before{"3.99"});
    // A depreciation template of its own without lines, the rights group and one right under other titles.
    b.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('amort2', 'amort', 'Mano')");
    // Title and parent both differ from what the step would write, "Nusidėvėjimas" and a blank, so
    // an overwrite would be noticed.
    b.exec("INSERT INTO teigrupes (tgr_id, tgr_pav, tgr_tgr_id) VALUES ('amo', 'Mano grupė', 'menu')");
    b.exec("INSERT INTO teisiu_formos (teif_id, teif_pav, teif_tgr_id) VALUES ('amort_na', 'Mano teisė', 'amo')");
    const Rows lines = b.run("3.99");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // A right is announced only when it is added: none for amort_na, which exists, and one for a
    // right that was missing. The message carries the step's own group title, even though the
    // group here is called "Mano grupė".
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedama teisė:Nusidėvėjimas ->Naujas"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pridedama teisė:Nusidėvėjimas ->Taisyti"), 1);
    EXPECT_EQ(b.rows("SELECT RTRIM(aoph_pav) FROM autooperacijos_h WHERE aoph_id = 'amort2'"), (Rows{"Mano"}));
    // Template lines come only with a header the step inserts itself. The installation's amort2
    // had none and stays empty, where the first test finds two.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM autooperacijos_d WHERE aopd_aoph_id = 'amort2'"), "0");
    EXPECT_EQ(b.rows("SELECT RTRIM(tgr_pav), RTRIM(tgr_tgr_id) FROM teigrupes WHERE tgr_id = 'amo'"), Rows{"Mano grupė|menu"});
    EXPECT_EQ(b.value("SELECT RTRIM(teif_pav) FROM teisiu_formos WHERE teif_id = 'amort_na'"), "Mano teisė");
    // The one right already there plus the four added; a duplicate of amort_na would make six.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id LIKE 'amort[_]%'"), "5");
}

}  // namespace
