// What steps 3.11 to 3.13 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// Every test starts a Bench at the state before one step, prepares rows or schema with plain SQL,
// runs that step and reads the outcome back through queries and the tk probes. A second run on the
// same Bench then separates what the step redoes from what it does once, so the changes made
// between the two runs are part of the test and their order matters. Query results come as one
// string per row with the columns joined by '|'.
TEST(V3x311, Step311WidensTheNamesUnderTheirIndexAndWritesTheNotesOnEveryRun) {
    Bench b(Before{"3.11"});
    b.exec("INSERT INTO komandos (kom_pav) VALUES ('Pirmas')");
    b.run("3.11");
    EXPECT_EQ(tk::plotis_c(b.s, "komandos", "kom_pav"), db::Value(254));
    EXPECT_TRUE(tk::indeksas(b.s, "komandos", "kom_pav"));
    // The default stays with the column.
    b.exec("INSERT INTO komandos (kom_ivede) VALUES ('x')");
    // The insert left kom_pav out, so the blank can only come from the column's default; a default
    // lost in the widening would give NULL, which does not match.
    EXPECT_EQ(b.rows("SELECT COUNT(*) FROM komandos WHERE kom_ivede = 'x' AND kom_pav = ' '"), (Rows{"1"}));
    const std::string notes = "SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pardk_dok' AND "
                              "sab_rep_reportas = 'pard_sf28' AND sab_text0 LIKE N'Pirkėjas%' + CHAR(13) + 'The buyer%' "
                              "AND sab_text1 LIKE '%138%' + CHAR(13) + '%138(1)%'";
    EXPECT_EQ(b.value(notes), "1");

    // Again: the width is right, so nothing of it runs; the notes are written again.
    b.exec("UPDATE sablonai SET sab_text0 = 'kita' WHERE sab_rep_reportas = 'pard_sf28'");
    // The version line stands alone although the notes are rewritten: that work leaves no line
    // here, so only the next query can prove it.
    EXPECT_EQ(b.run("3.11"), (Rows{"Tikrinama versija v3.11 Versija ideta 2013.02.12"}));
    EXPECT_EQ(b.value(notes), "1");
}

TEST(V3x311, Step311RefusesToCutANameAndKeepsTheIndexAndFailsVisiblyWithoutTheTable) {
    Bench b(Before{"3.11"});
    // SQL Server refuses to alter a char column that an index uses, so the index goes first and is
    // made again at the new width.
    b.exec("DROP INDEX komandos.kom_pav");
    b.exec("ALTER TABLE komandos ALTER COLUMN kom_pav char(300) COLLATE Lithuanian_CI_AS");
    b.exec("CREATE INDEX kom_pav ON komandos (kom_pav)");
    // 280 characters fit the 300 of the altered column but not the 254 the step wants, so the
    // change would cut 26 of them and the server rejects it.
    const std::string long_name(280, 'x');
    b.exec("INSERT INTO komandos (kom_pav) VALUES ('" + long_name + "')");
    std::vector<std::string> lines = b.run_transcript("3.11");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Prapleciamas laukas kom_pav , lentelei:komandos");
    // A prefix test: rfind from position 0 gives 0 only if the line starts with the marker, and
    // the server's own wording stays unchecked.
    EXPECT_EQ(lines[2].rfind("## [SQL klaida]", 0), 0u);
    EXPECT_EQ(lines[3], "Pridedamas indeksas kom_pav , lentelei:komandos");
    EXPECT_EQ(tk::plotis_c(b.s, "komandos", "kom_pav"), db::Value(300));
    // LEN ignores the padding of a char column, so 280 and not 300 shows that the whole name
    // survived.
    EXPECT_EQ(b.value("SELECT LEN(kom_pav) FROM komandos WHERE kom_pav LIKE 'xxx%'"), "280");
    EXPECT_TRUE(tk::indeksas(b.s, "komandos", "kom_pav"));

    // Without the register: the line and the failed change, no index work.
    b.exec("DROP TABLE komandos");
    lines = b.run_transcript("3.11");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Prapleciamas laukas kom_pav , lentelei:komandos");
    EXPECT_EQ(lines[2].rfind("## [SQL klaida]", 0), 0u);
    EXPECT_EQ(lines.size(), 3u);
}

TEST(V3x311, Step312GivesOrdersAndCustomersEmptyFieldsAndTestsOnlySomeIndexesAgain) {
    Bench b(Before{"3.12"});
    b.exec("INSERT INTO servisas_h (serh_id) VALUES ('_S1'), ('_S2')");
    b.run("3.12");
    // DISTINCT folds all orders into one row, so a single string speaks for each of them. A NULL
    // among the four joined texts would make the whole text NULL; the three references are NULL,
    // shown as -1 and '-'.
    EXPECT_EQ(b.rows("SELECT DISTINCT '[' + RTRIM(serh_objektas) + '|' + RTRIM(serh_adresas) + '|' + RTRIM(serh_prietaisas) + "
                     "'|' + RTRIM(serh_prietaisonr) + ']', ISNULL(serh_mie_id, -1), ISNULL(serh_kln_id_aptarn, '-'), "
                     "ISNULL(serh_kln_id_montav, '-') FROM servisas_h"),
              (Rows{"[|||]|-1|-|-"}));
    EXPECT_EQ(b.rows("SELECT DISTINCT kln_aptarn, kln_montav FROM klientai"), (Rows{"0|0"}));
    EXPECT_EQ(b.rows("SELECT DISTINCT para_120, para_125, para_129 FROM para"), (Rows{"0|0|0"}));

    // Again: the references' index and keys come back, the indexes of the first columns do not.
    b.exec("DROP INDEX servisas_h.serh_mie_id");
    b.exec("ALTER TABLE servisas_h DROP CONSTRAINT FK_servisas_h_klientai_serh_kln_id_aptarn");
    b.exec("DROP INDEX klientai.kln_aptarn");
    b.exec("DROP INDEX servisas_h.serh_objektas");
    EXPECT_EQ(b.run("3.12"), (Rows{"Tikrinama versija v3.12 Versija ideta 2013.02.22",
                                   "Pridedamas indelsas serh_mie_id , lentelei:servisas_h",
                                   "Pridedamas FK_key FK_servisas_h_klientai_serh_kln_id_aptarn , lentelei:servisas_h"}));
    EXPECT_FALSE(tk::indeksas(b.s, "klientai", "kln_aptarn"));
    EXPECT_FALSE(tk::indeksas(b.s, "servisas_h", "serh_objektas"));
}

TEST(V3x311, Step313CopiesTheVatPayerFlagIntoBothRolesOnce) {
    Bench b(Before{"3.13"});
    // The demo firm's customers: payers, non-payers and some never set.
    EXPECT_EQ(b.value("SELECT COUNT(DISTINCT ISNULL(kln_mokpvm, -1)) FROM klientai"), "3");
    b.run("3.13");
    // ISNULL on both sides is needed because comparing with NULL is never true, and a customer
    // whose flag was not copied correctly from NULL would go unnoticed.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM klientai WHERE ISNULL(kln_mokpvm_tiek, -1) <> ISNULL(kln_mokpvm, -1) "
                      "OR ISNULL(kln_mokpvm_pirk, -1) <> ISNULL(kln_mokpvm, -1)"),
              "0");
    b.exec("INSERT INTO klientai (kln_id, kln_pav, kln_mokpvm) VALUES ('_T1', 'Naujas', 1)");
    // The flag is 1 but both roles hold 0: customers added after the step get the column default,
    // not a copy.
    EXPECT_EQ(b.rows("SELECT kln_mokpvm_tiek, kln_mokpvm_pirk FROM klientai WHERE kln_id = '_T1'"), (Rows{"0|0"}));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_id = 'menu_pard_atask11' "
                      "AND teif_tgr_id = 'menu.pard.atask'"),
              "1");

    // Again: what changed since stays.
    b.exec("UPDATE klientai SET kln_mokpvm_pirk = 5 WHERE kln_id = '_T1'");
    b.run("3.13");
    // A second copy would have given 1|1 from the flag; 0|5 shows that neither column was filled
    // again.
    EXPECT_EQ(b.rows("SELECT kln_mokpvm_tiek, kln_mokpvm_pirk FROM klientai WHERE kln_id = '_T1'"), (Rows{"0|5"}));
}

}  // namespace
