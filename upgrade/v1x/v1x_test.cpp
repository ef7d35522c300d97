// What steps 1.12 to 1.16 leave on the demo firm (their transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/dbf/dbf.h"
#include "testing/text_files.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/texts.h"

namespace {

using upgrade::testing::Before;
using upgrade::testing::Bench;
using upgrade::testing::expected_file;
using upgrade::testing::read_expected;

TEST(V1x, Step112DimensionsAndTheCarRegister) {
    // The test runs no step itself: the bench is set to the point before 1.13, so what it finds is
    // what 1.12 left behind.
    Bench b(Before{"1.13"});
    tk::Session& s = b.s;
    // 1.12: the dimensions hold no null on the products that were there; the car register.
    EXPECT_NE(b.value("SELECT COUNT(*) FROM prekes"), "0");
    // The check above that prekes is not empty gives this zero its meaning; on an empty table it
    // would hold without any fill.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_svoris IS NULL OR pre_dydis_x IS NULL "
                      "OR pre_dydis_y IS NULL OR pre_dydis_z IS NULL"),
              "0");
    // MAX passes over nulls, so this shows the value that was filled in, while the count above
    // shows that no row was missed. The three decimals come from numeric(12,3).
    EXPECT_EQ(b.value("SELECT MAX(pre_dydis_z) FROM prekes"), "0.000");
    for (const char* col : {"pre_svoris", "pre_dydis_x", "pre_dydis_y", "pre_dydis_z"}) {
        // For a numeric column the width is the whole number of digits, 12, and plotis_n2 gives
        // the decimals, 3.
        EXPECT_EQ(tk::lauko_plotis(s, "prekes", col), 12) << col;
        EXPECT_EQ(tk::plotis_n2(s, "prekes", col), db::Value(3)) << col;
    }
    // The probe is asked by index name, and the step names a primary key after its column, so the
    // key column serves as the name here.
    for (auto [table, key] : {std::pair{"auto_markes", "autma_id"}, {"auto_modeliai", "autmo_id"}, {"kln_auto", "klnau_id"}})
        EXPECT_TRUE(tk::indeksaspk(s, table, key)) << table;
    EXPECT_TRUE(tk::forenkey(s, "auto_modeliai", "autmo_autma_id", "auto_markes", "autma_id"));
    EXPECT_TRUE(tk::forenkey(s, "kln_auto", "klnau_kln_id", "klientai", "kln_id"));
    EXPECT_TRUE(tk::forenkey(s, "kln_auto", "klnau_autma_id", "auto_markes", "autma_id"));
    EXPECT_TRUE(tk::forenkey(s, "kln_auto", "klnau_autmo_id", "auto_modeliai", "autmo_id"));
    for (const char* ix : {"klnau_kln_id", "klnau_autma_id", "klnau_autmo_id", "klnau_vnr"})
        EXPECT_TRUE(tk::indeksas(s, "kln_auto", ix)) << ix;
    // The name is left out on purpose, so that its default applies. The identity starts at 1,
    // which the next two inserts use as the make and the model.
    b.exec("INSERT INTO auto_markes (autma_ivede) VALUES ('x')");
    b.exec("INSERT INTO auto_modeliai (autmo_autma_id, autmo_pav) VALUES (1, 'Golf')");
    // A car must belong to an existing customer, so the id is taken from the demo firm instead of
    // being made up.
    std::string kln = b.value("SELECT MIN(kln_id) FROM klientai");
    b.exec("INSERT INTO kln_auto (klnau_kln_id, klnau_autma_id, klnau_autmo_id) VALUES ('" + kln + "', 1, 1)");
    EXPECT_EQ(b.rows("SELECT autma_id, autma_pav FROM auto_markes"), std::vector<std::string>{"1|"});
    // Columns left out of the insert show their defaults: empty texts and zeros. Only
    // klnau_degalai is declared without a default, hence the NULL between the year and the note.
    EXPECT_EQ(b.rows("SELECT klnau_id, klnau_vnr, klnau_knr, klnau_kubatura, klnau_galia, klnau_metai, "
                     "klnau_degalai, klnau_pastaba FROM kln_auto"),
              std::vector<std::string>{"1|||0|0|0|NULL|"});
    EXPECT_LE(b.conn().execute("INSERT INTO kln_auto (klnau_kln_id) VALUES ('nera')"), 0);  // the owner must exist

}

TEST(V1x, Step113And116OneTemplateEachAndTheOldGrantsGone) {
    Bench b(Before{"1.13"});
    // Counts the grants of the other forms, not those about to go. Compared again at the end, it
    // shows that the delete touched pard_sf alone.
    std::string old_grants = b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma <> 'pard_sf'");
    // Without grants to remove, the zero expected after the run would prove nothing, so the test
    // ends here if there are none.
    ASSERT_NE(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma = 'pard_sf'"), "0");
    b.run("1.13");
    b.run("1.16");
    // Step 1.13 inserts just title, form and report. The writer and text1 therefore stay NULL,
    // which rows() prints as a word, apart from the empty note.
    EXPECT_EQ(b.rows("SELECT sab_pav, sab_pastaba, sab_ivede, sab_text1 FROM sablonai "
                     "WHERE sab_rep_forma = 'pard_dok' AND sab_rep_reportas = 'pard_sf3'"),
              std::vector<std::string>{std::string(upgrade::text::kInvoiceWithLogo) + "||NULL|NULL"});
    // The row of 1.16 is filled further: the title is repeated as the note, the writer is set, and
    // text1 is an empty text instead of NULL.
    EXPECT_EQ(b.rows("SELECT sab_pav, sab_pastaba, sab_ivede, sab_text1 FROM sablonai "
                     "WHERE sab_rep_forma = 'pardk_dok' AND sab_rep_reportas = 'pard_sf3'"),
              std::vector<std::string>{std::string(upgrade::text::kInvoiceWithLogo) + "|" +
                                       std::string(upgrade::text::kInvoiceWithLogo) + "|tester|"});
    // The time of writing differs from run to run, so it is only checked to be there.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_forma = 'pardk_dok' AND sab_idata IS NOT NULL"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma = 'pard_sf'"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma <> 'pard_sf'"), old_grants);

}

// The wider keys, the cascading reference, the tree of the shipped tables and one sellers group
// holding the only grants.
TEST(V1x, Step115RebuildsTheRightsTree) {
    Bench b(Before{"1.15"});
    tk::Session& s = b.s;
    b.run("1.15");
    // The text after << is evaluated only when the check fails, so dialogs()[0] is not read from
    // an empty list.
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    EXPECT_EQ(tk::lauko_plotis(s, "klientai", "kln_pav"), 100);
    for (auto [table, col] : {std::pair{"teisiu_formos", "teif_tgr_id"}, {"teigrupes", "tgr_id"}, {"teigrupes", "tgr_tgr_id"}})
        EXPECT_EQ(tk::lauko_plotis(s, table, col), 15) << col;
    // The old names must be gone; the key that replaces them is found under its column's name,
    // tgr_id.
    EXPECT_FALSE(tk::indeksaspk(s, "teigrupes", "PK_teigrupes"));
    EXPECT_FALSE(tk::indeksas(s, "teigrupes", "teigrupes_idx"));
    // This probe goes by the constraint's name. A reference over the same columns does exist after
    // the step, so a probe by columns would not tell the old one from the new.
    EXPECT_FALSE(tk::forenkey1(s, "FK_teisiu_formos_teigrupes"));
    EXPECT_TRUE(tk::indeksaspk(s, "teigrupes", "tgr_id"));
    // The tree is the shipped table's, row for row (later steps add their own groups to it).
    std::vector<std::string> shipped;
    {
        // The expected tree is parsed from the text form of the shipped table, apart from the
        // step's own reading, so an error in the step's loop cannot hide in both sides.
        dbf::TextTable t = dbf::parse_text(
            testing_support::read_file(upgrade::testing::update_folder() / "teigr_tmp.dbf.txt"), "teigr_tmp");
        // Fields are taken by position: id, title, parent. The fixed ending stands for tgr_ivede,
        // the user the bench runs as.
        for (const db::Row& r : t.rows) shipped.push_back(r[0].text() + "|" + r[1].text() + "|" + r[2].text() + "|tester");
    }
    std::vector<std::string> tree = b.rows("SELECT tgr_id, tgr_pav, tgr_tgr_id, tgr_ivede FROM teigrupes");
    // The query has no ORDER BY, so both sides are sorted before they are compared.
    std::sort(shipped.begin(), shipped.end());
    std::sort(tree.begin(), tree.end());
    EXPECT_EQ(tree, shipped);
    // A title with a letter outside ASCII shows that the text survives the way from the table to
    // the server.
    EXPECT_EQ(b.value("SELECT tgr_pav FROM teigrupes WHERE tgr_id = 'meniu.sandelis'"), "Meniu -> Sandėlis");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_ivede = 'tester' AND teif_idata IS NOT NULL"), "8");
    // This id has exactly 15 characters, so it fills the widened column to its end; a narrower one
    // could not hold it.
    EXPECT_EQ(b.value("SELECT teif_tgr_id FROM teisiu_formos WHERE teif_id = 'pard_na'"), "pardavimai.doku");
    // Renaming a group must carry over to the rights that refer to it: two rows follow without an
    // update of their own. This comes after the comparison of the tree because it changes the
    // tree.
    b.exec("UPDATE teigrupes SET tgr_id = 'meniu.pirkimai' WHERE tgr_id = 'meniu.pirk'");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teisiu_formos WHERE teif_tgr_id = 'meniu.pirkimai'"), "2");
    auto sellers = b.rows("SELECT grup_id, grup_lygis, grup_pastaba, grup_ivede FROM grupe WHERE grup_pav = 'Pardavėjai'");
    // Stops the test unless there is exactly one group, since the next line reads the first
    // element.
    ASSERT_EQ(sellers.size(), 1u);
    EXPECT_EQ(sellers[0], "_U00000001|0|Gali tik pardavinėti prekes|tester");
    // The group id in these rows is the one the step has just generated for the sellers. The last
    // two flags are visible and enable: pard_tr and san_likuciai can be seen but are not enabled.
    EXPECT_EQ(b.rows("SELECT tei_forma, tei_usergrup_id, tei_tipas, tei_visible, tei_enable, tei_ivede FROM teises "
                     "ORDER BY tei_forma"),
              (std::vector<std::string>{"menu_pard_pard|_U00000001|G|1|1|tester", "pard_na|_U00000001|G|1|1|tester",
                                        "pard_sp|_U00000001|G|1|1|tester", "pard_ta|_U00000001|G|1|1|tester",
                                        "pard_tr|_U00000001|G|1|0|tester", "san_likuciai|_U00000001|G|1|0|tester"}));
    // Six different ids for six rows: a new one is drawn for each grant, not one for the whole
    // run.
    EXPECT_EQ(b.value("SELECT COUNT(DISTINCT tei_id) FROM teises"), "6");
    // It leaves the shipped tables open.
    for (const char* t : {"teigr_tmp", "teisiu_formos_tmp", "user_teises_tmp"}) EXPECT_TRUE(s.is_open(t)) << t;
}

TEST(V1x, Step112WithOneDimensionAlreadyThereAddsTheOtherThree) {
    Bench b;
    // The column is put there by hand without a default, so the products already present hold null
    // in it.
    b.exec("ALTER TABLE prekes ADD pre_svoris numeric(12,3) NULL");
    auto lines = b.run("1.12");
    std::vector<std::string> prekes(lines.begin() + 1, lines.begin() + 4);
    EXPECT_EQ(prekes, (std::vector<std::string>{"Pridedamas laukas pre_dydis_x , lentelei:prekes",
                                                "Pridedamas laukas pre_dydis_y , lentelei:prekes",
                                                "Pridedamas laukas pre_dydis_z , lentelei:prekes"}));
    // One line fewer than the full transcript: the one for pre_svoris, which was not added.
    EXPECT_EQ(lines.size(), read_expected(expected_file("1.12")).first.size() - 1);
    EXPECT_NE(b.value("SELECT COUNT(*) FROM prekes WHERE pre_svoris IS NULL"), "0");  // not its column to fill
}

TEST(V1x, Step113KeepsGrantsWhenTheTemplateExistsUnderAnyTitle) {
    Bench b;
    // Same form and report under another title. The step looks for the pair only, so it counts 1
    // and skips its whole block, the removal of the grants included.
    b.exec("INSERT INTO sablonai (sab_pav, sab_rep_forma, sab_rep_reportas) VALUES ('Kita', 'pard_dok', 'pard_sf3')");
    std::string grants = b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma = 'pard_sf'");
    EXPECT_EQ(b.run("1.13"), std::vector<std::string>{"Tikrinama versija v1.13"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai WHERE sab_rep_reportas = 'pard_sf3'"), "1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM reportai_user WHERE repu_forma = 'pard_sf'"), grants);
}

TEST(V1x, Step115WithTheSellersGroupThereAndARightListedTwice) {
    Bench b;
    // Two groups share the title, so the step has to settle on one of them and must not create a
    // third.
    b.exec("INSERT INTO grupe (grup_id, grup_pav) VALUES ('_S00000001', 'Pardavėjai')");
    b.exec("INSERT INTO grupe (grup_id, grup_pav) VALUES ('_S00000002', 'Pardavėjai')");
    // The same right is listed twice with different titles and groups, to show which listing is
    // kept.
    dbf::write_table(b.workdir / "teisiu_formos_tmp.dbf",
                     dbf::parse_text("dbf dbase3 1257\nfield teif_id C(30)\nfield teif_pav C(50)\nfield teif_tgr_i C(15)\n"
                                     "rows\npard_na\tPirmas\tmeniu.pard\npard_na\tAntras\tmeniu\n",
                                     "test"));
    // Logical fields take the bool branch of flag(). The two rows contradict each other, so the
    // result tells which one was used.
    dbf::write_table(b.workdir / "user_teises_tmp.dbf",
                     dbf::parse_text("dbf foxpro 1257\nfield teif_id C(30)\nfield visible L\nfield enable L\n"
                                     "rows\npard_na\tT\tF\npard_na\tF\tT\n",
                                     "test"));
    auto lines = b.run("1.15");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sukuriama nauja teisiu grupė: Pardavėjai"), 0);
    EXPECT_EQ(lines.back(), "Uzpildoma Pardavėjų grupei teisės");
    EXPECT_TRUE(b.rec.dialogs().empty()) << b.rec.dialogs()[0].text;
    // The first listing stays; the second neither adds a row nor overwrites the title.
    EXPECT_EQ(b.rows("SELECT teif_id, teif_pav, teif_tgr_id FROM teisiu_formos"),
              std::vector<std::string>{"pard_na|Pirmas|meniu.pard"});
    // One grant per right id, to the first sellers group, from the first row; logical flags as 1/0.
    EXPECT_EQ(b.rows("SELECT tei_forma, tei_usergrup_id, tei_visible, tei_enable FROM teises"),
              std::vector<std::string>{"pard_na|_S00000001|1|0"});
    // The two inserted above and two that the bench already had: the step added none.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM grupe"), "4");
}

TEST(V1x, Step115StopsBeforeAnyChangeWithoutItsLocalTables) {
    for (const char* missing : {"teigr_tmp", "teisiu_formos_tmp", "user_teises_tmp"}) {
        // A new bench for each missing table, so that one round cannot affect the next.
        Bench b;
        std::filesystem::remove(b.workdir / (std::string(missing) + ".dbf"));
        std::string grants = b.value("SELECT COUNT(*) FROM teises");
        // Caught by hand and not with EXPECT_THROW, because the message must also name the table
        // that is missing.
        try {
            b.run("1.15");
            ADD_FAILURE() << "no stop without " << missing;
        } catch (const ui::Stop& e) {
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        // Only the announcement of the version was written, so the step stopped before its first
        // change.
        EXPECT_EQ(b.rec.lines(), std::vector<std::string>{"Tikrinama versija v1.15"});
        EXPECT_EQ(b.value("SELECT COUNT(*) FROM teises"), grants);
        // 50 is the width before the step; 100 would mean that the change ran ahead of the check
        // of the tables.
        EXPECT_EQ(tk::lauko_plotis(b.s, "klientai", "kln_pav"), 50);
        EXPECT_TRUE(tk::indeksaspk(b.s, "teigrupes", "PK_teigrupes"));
    }
    // A table without a field the rebuild reads is refused the same way.
    Bench b;
    // The parent field tgr_tgr_id is left out here, while the file itself can be opened.
    dbf::write_table(b.workdir / "teigr_tmp.dbf",
                     dbf::parse_text("dbf dbase3 1257\nfield tgr_id C(15)\nfield tgr_pav C(80)\nrows\n", "test"));
    EXPECT_THROW(b.run("1.15"), ui::Stop);
    EXPECT_EQ(tk::lauko_plotis(b.s, "klientai", "kln_pav"), 50);
}

}  // namespace
