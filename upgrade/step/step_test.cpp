// The guarded-change idioms on the base schema: the console line of every variant, the statement
// each makes, and a second run that adds nothing.
#include "upgrade/step/step.h"

#include <gtest/gtest.h>

#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/schema.h"
#include "upgrade/step/transcript.h"

namespace {

using upgrade::Found;
using upgrade::Line;
namespace lines = upgrade::lines;
using upgrade::Step;
using upgrade::testing::Bench;

struct Idioms : ::testing::Test {
    Bench b;
    Step s{b.s, "9.99"};

    std::vector<std::string> lines_of(const std::function<void()>& f) {
        size_t before = b.rec.lines().size();
        f();
        auto all = b.rec.lines();
        return {all.begin() + long(before), all.end()};
    }
    size_t dialogs() const { return b.rec.dialogs().size(); }
};

TEST_F(Idioms, EachVariantPrintsItsLineOnceAndASecondRunAddsNothing) {
    b.exec("CREATE TABLE tst_a (a_id int NOT NULL, a_kodas char(10) NULL, a_kiekis numeric(12,2) NULL)");
    b.exec("INSERT INTO tst_a (a_id) VALUES (1)");
    b.exec("INSERT INTO tst_a (a_id) VALUES (2)");
    b.exec("CREATE TABLE tst_b (b_id int NOT NULL, b_a_id int NULL, b_x int NULL, b_y int NULL)");
    auto changes = [&] {
        s.add_column("tst_a", "a_pav", "char(20)", "' '");
        s.add_column("tst_a", "a_suma", "numeric(12,2)", "0", {.fill_nulls = false});
        s.create_table("tst_c", "CREATE TABLE tst_c (c_id int IDENTITY (1, 1) NOT NULL, c_pav char(5) NULL)");
        s.add_primary_key("tst_a", "a_id");
        s.add_primary_key("tst_b", "b_id", {.line = lines::kPirminisRaktas});
        s.add_primary_key("tst_c", "c_id", {.line = lines::kPirminisIndeksas});
        s.add_index("tst_b", "b_x", {.line = lines::kIndelsas});
        s.add_index("tst_b", "b_y");
        s.add_index("tst_b", "b_a_id", {.line = Line::none()});
        s.add_foreign_key("tst_b", "b_a_id", "tst_a", "a_id", {.on_update_cascade = true});
        s.add_counter("tst_c");
        s.add_counter("tst_d", {.line = Line::none(), .start = 7});
        s.register_group("tg1", "Pirma", "");
        s.register_right("tr1", "Teisė", "tg1", {.line = lines::kPridedamaTeise});
        s.register_right("tr2", "Kita teisė", "tg1");
    };
    EXPECT_EQ(lines_of(changes), (std::vector<std::string>{
                                     "Pridedamas laukas a_pav , lentelei:tst_a",
                                     "Pridedamas laukas a_suma , lentelei:tst_a",
                                     "Pridedamas pirminis raktas:b_id",
                                     "Pridedamas pirminis indeksas c_id , lentelei:tst_c",
                                     "Pridedamas indelsas b_x , lentelei:tst_b",
                                     "Pridedamas indeksas b_y , lentelei:tst_b",
                                     "Pridedamas FK_key FK_tst_b_tst_a_b_a_id , lentelei:tst_b",
                                     "pridedama lentelei NRAKTAI reiksmė: tst_c",
                                     "Pridedama teisė:Teisė",
                                 }));
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(lines_of(changes), std::vector<std::string>{});
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;

    // The rows that were there: nulls filled with the default, or left null when asked.
    EXPECT_EQ(b.rows("SELECT a_pav, a_suma FROM tst_a"), (std::vector<std::string>{"|NULL", "|NULL"}));
    b.exec("INSERT INTO tst_a (a_id) VALUES (3)");
    EXPECT_EQ(b.value("SELECT a_suma FROM tst_a WHERE a_id = 3"), "0.00");
    // The added text column compares as the database's collation does.
    b.exec("UPDATE tst_a SET a_pav = 'Ąžuolas' WHERE a_id = 1");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_a WHERE a_pav = 'ąžuolas'"), "1");
    for (auto [t, k] : {std::pair{"tst_a", "a_id"}, {"tst_b", "b_id"}, {"tst_c", "c_id"}})
        EXPECT_TRUE(tk::indeksaspk(b.s, t, k)) << t;
    for (const char* ix : {"b_x", "b_y", "b_a_id"}) EXPECT_TRUE(tk::indeksas(b.s, "tst_b", ix, tk::IndexKind::NonClustered));
    // The cascading key follows a changed key.
    b.exec("INSERT INTO tst_b (b_id, b_a_id) VALUES (1, 2)");
    b.exec("UPDATE tst_a SET a_id = 20 WHERE a_id = 2");
    EXPECT_EQ(b.value("SELECT b_a_id FROM tst_b"), "20");
    EXPECT_EQ(b.rows("SELECT nr_lentele, nr_reiksme FROM nraktai WHERE nr_lentele IN ('tst_c', 'tst_d') ORDER BY nr_lentele"),
              (std::vector<std::string>{"tst_c|0", "tst_d|7"}));
    EXPECT_EQ(b.rows("SELECT teif_id, teif_pav, teif_tgr_id, teif_ivede FROM teisiu_formos WHERE teif_id IN ('tr1', 'tr2') "
                     "ORDER BY teif_id"),
              (std::vector<std::string>{"tr1|Teisė|tg1|tester", "tr2|Kita teisė|tg1|tester"}));
    // The first registration of an id wins.
    EXPECT_FALSE(s.register_group("tg1", "Kitas pavadinimas", "menu"));
    EXPECT_EQ(b.value("SELECT tgr_pav FROM teigrupes WHERE tgr_id = 'tg1'"), "Pirma");
}

TEST_F(Idioms, ForeignKeyIsAddedWhenAnotherReferenceOfTheColumnIsListedFirst) {
    b.exec("CREATE TABLE tst_p (p_id int NOT NULL CONSTRAINT tst_p_pk PRIMARY KEY)");
    b.exec("CREATE TABLE tst_q (q_id int NOT NULL CONSTRAINT tst_q_pk PRIMARY KEY)");
    b.exec("CREATE TABLE tst_r (r_id int NOT NULL, r_ref int NULL)");
    b.exec("ALTER TABLE tst_r ADD CONSTRAINT FK_a_first FOREIGN KEY (r_ref) REFERENCES tst_p (p_id)");
    ASSERT_FALSE(tk::forenkey(b.s, "tst_r", "r_ref", "tst_q", "q_id"));
    EXPECT_EQ(lines_of([&] { s.add_foreign_key("tst_r", "r_ref", "tst_q", "q_id"); }),
              std::vector<std::string>{"Pridedamas FK_key FK_tst_r_tst_q_r_ref , lentelei:tst_r"});
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_TRUE(tk::forenkey1(b.s, "FK_tst_r_tst_q_r_ref"));
}

TEST_F(Idioms, WidthChangeNarrowsAWiderColumnAndReaddsItsDefault) {
    b.exec("CREATE TABLE tst_w (w_id int NOT NULL, w_kodas char(20) NULL, w_kaina numeric(12,2) NULL "
           "CONSTRAINT DF_tst_w_kaina DEFAULT (0), w_lygu char(15) NULL)");
    b.exec("INSERT INTO tst_w (w_id, w_kodas, w_kaina) VALUES (1, 'AB', 1.25)");
    EXPECT_EQ(lines_of([&] {
                  s.change_width("tst_w", "w_kodas", 15, "char(15)");
                  s.change_width("tst_w", "w_lygu", 15, "char(15)");
                  s.change_width("tst_w", "w_kaina", 4, "numeric(14,4)",
                                 {.line = "Keiciamas tikslumas", .probe = upgrade::WidthProbe::Scale,
                                  .default_again = "0.0000"});
                  s.change_width("tst_w", "w_kodas", 15, "char(15)", {.probe = upgrade::WidthProbe::Chars});
              }),
              (std::vector<std::string>{"Prapleciamas laukas w_kodas , lentelei:tst_w", "Keiciamas tikslumas"}));
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(tk::lauko_plotis(b.s, "tst_w", "w_kodas"), 15);
    EXPECT_EQ(tk::plotis_n2(b.s, "tst_w", "w_kaina"), db::Value(4));
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "tst_w", "w_kaina"), "DF_tst_w_kaina")) << tk::df(b.s, "tst_w", "w_kaina");
    EXPECT_EQ(b.value("SELECT w_kaina FROM tst_w"), "1.2500");
    b.exec("INSERT INTO tst_w (w_id) VALUES (2)");
    EXPECT_EQ(b.value("SELECT w_kaina FROM tst_w WHERE w_id = 2"), "0.0000");
}

TEST_F(Idioms, RemovalsDropWhatTheyFindAndNothingElse) {
    b.exec("CREATE TABLE tst_d (d_id int NOT NULL CONSTRAINT tst_d_pk PRIMARY KEY, d_sena char(5) NULL "
           "CONSTRAINT DF_tst_d_sena DEFAULT (' '), d_kita int NULL, d_ref int NULL)");
    b.exec("CREATE INDEX d_sena ON tst_d (d_sena)");
    b.exec("CREATE INDEX ix_kita ON tst_d (d_kita)");
    b.exec("ALTER TABLE tst_d ADD CONSTRAINT FK_tst_d_self FOREIGN KEY (d_ref) REFERENCES tst_d (d_id)");
    auto removals = [&] {
        s.drop_column("tst_d", "d_sena");
        s.drop_by_name("tst_d", "FK_tst_d_self");
        s.drop_by_name("tst_d", "ix_kita", Found::Index, {.line = "Trinamas indeksas ix_kita"});
        s.drop_by_name("tst_d", "tst_d_pk", Found::PrimaryKey, {.line = "Trinamas PK"});
        s.drop_column("tst_d", "d_kita", {.line = lines::kTrinamasLaukas});
    };
    EXPECT_EQ(lines_of(removals), (std::vector<std::string>{"Trinamas laukas d_sena , lentelei:tst_d",
                                                            "Trinamas FK_key FK_tst_d_self , lentelei:tst_d",
                                                            "Trinamas indeksas ix_kita", "Trinamas PK",
                                                            "trinamas laukas d_kita"}));
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(lines_of(removals), std::vector<std::string>{});
    EXPECT_FALSE(tk::laukas(b.s, "tst_d", "d_sena"));
    EXPECT_FALSE(tk::fk(b.s, "DF_tst_d_sena"));
    EXPECT_TRUE(tk::laukas(b.s, "tst_d", "d_ref"));
}

TEST_F(Idioms, AFailingStatementShowsOneDialogAndTheStepGoesOn) {
    auto lines = lines_of([&] {
        s.add_index("prekes", "nera_tokio");
        s.add_counter("tst_po_klaidos");
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"Pridedamas indeksas nera_tokio , lentelei:prekes",
                                               "pridedama lentelei NRAKTAI reiksmė: tst_po_klaidos"}));
    auto shown = b.rec.dialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "SQL klaida");
    EXPECT_EQ(shown[0].text.rfind(std::string(tk::kSqlErrorLead) + "\r", 0), 0u) << shown[0].text;
    EXPECT_GT(shown[0].text.size(), tk::kSqlErrorLead.size() + 1);  // with the server's text
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM nraktai WHERE nr_lentele = 'tst_po_klaidos'"), "1");
    // Without the table test a missing table fails visibly; with it nothing is tried.
    EXPECT_FALSE(s.add_primary_key("nera_lenteles", "n_id"));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_TRUE(s.add_primary_key("nera_lenteles", "n_id", {.table_test = false}));
    EXPECT_EQ(dialogs(), 2u);
}

TEST_F(Idioms, SettingsScriptsProgressAndTheInstallationCode) {
    b.exec("ALTER TABLE para ADD para_82 char(10) NULL");
    b.exec("UPDATE para SET para_82 = 'KLN01'");
    s.read_settings();
    EXPECT_TRUE(s.installation_is("KLN01"));
    EXPECT_FALSE(s.installation_is("kln01"));  // letter case counts
    EXPECT_TRUE(b.s.para.count("para_6"));
    EXPECT_EQ(b.s.para.size(), size_t(std::stoi(b.value(
                                   "SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'para'"))));

    // A missing script: the notice that waits for a key, then ".F."; the step goes on.
    EXPECT_EQ(lines_of([&] { EXPECT_FALSE(s.run_script("\\sql\\nera_tokio_1_00.sql")); }),
              std::vector<std::string>{".F."});
    bool notice = false;
    for (const auto& e : b.rec.events())
        if (e.kind == ui::Recording::Kind::Message && e.text.rfind(std::string(tk::kScriptMissing), 0) == 0)
            notice = e.message && e.message->wait == ui::MessageWait::Key;
    EXPECT_TRUE(notice);

    s.progress(120, 7, true);
    s.progress(120, 8);
    std::vector<std::string> progress;
    for (const auto& e : b.rec.events())
        if (e.kind == ui::Recording::Kind::Progress) progress.push_back(e.text);
    EXPECT_EQ(progress, (std::vector<std::string>{"120            7                   2026.01.15 10:30:00",
                                                  "120            8"}));
}

// Which probe answer fires a width change, by column kind: a null answer (a kind the probe does
// not measure) never does; a missing column answers 0 and fires, failing visibly.
TEST_F(Idioms, WidthChangeFiresByProbeAndColumnKind) {
    using P = upgrade::WidthProbe;
    struct Case {
        P probe;
        const char* column;  // of tst_k, or missing
        long long target;
        bool fires;
    };
    const Case cases[] = {
        {P::Chars, "k_char", 10, false}, {P::Chars, "k_char", 15, true},  {P::Chars, "k_varchar", 15, true},
        {P::Chars, "k_num", 15, false},  {P::Chars, "k_int", 15, false},  {P::Chars, "k_date", 15, false},
        {P::Chars, "k_nera", 15, true},
        {P::Scale, "k_num", 2, false},   {P::Scale, "k_num", 4, true},    {P::Scale, "k_int", 0, false},
        {P::Scale, "k_int", 2, true},    {P::Scale, "k_char", 4, false},  {P::Scale, "k_date", 4, false},
        {P::Scale, "k_float", 4, false}, {P::Scale, "k_nera", 4, true},
        {P::Width, "k_char", 10, false}, {P::Width, "k_num", 12, false},  {P::Width, "k_num", 14, true},
        {P::Width, "k_varchar", 0, false}, {P::Width, "k_varchar", 10, true}, {P::Width, "k_int", 5, true},
        {P::Width, "k_nera", 5, true},
    };
    b.exec("CREATE TABLE tst_k (k_char char(10) NULL, k_varchar varchar(10) NULL, k_num numeric(12,2) NULL, "
           "k_int int NULL, k_date datetime NULL, k_float float NULL)");
    for (const Case& c : cases) {
        size_t shown = dialogs();
        // The type is one the column already has, so that a change that fires leaves it as it was.
        std::string type = tk::lauko_tipas(b.s, "tst_k", c.column);
        std::string full = type == "char" || type == "varchar" ? type + "(10)" : type == "numeric" ? "numeric(12,2)" : type;
        if (full.empty()) full = "int";
        bool fired = s.change_width("tst_k", c.column, c.target, full, {.line = Line::none(), .probe = c.probe});
        EXPECT_EQ(fired, c.fires) << int(c.probe) << " " << c.column << " " << c.target;
        EXPECT_EQ(dialogs() - shown, std::string(c.column) == "k_nera" ? 1u : 0u) << c.column;
    }
    EXPECT_EQ(tk::lauko_tipas(b.s, "tst_k", "k_num"), "numeric");
    EXPECT_EQ(tk::lauko_tipas(b.s, "tst_k", "k_char"), "char");
}

TEST_F(Idioms, TableFormsAndCollation) {
    b.exec("CREATE TABLE tst_e (e_id int NOT NULL)");
    b.exec("INSERT INTO tst_e (e_id) VALUES (1)");
    EXPECT_EQ(lines_of([&] {
                  s.create_table("tst_f", {{"tf_id", "int IDENTITY (1, 1)", upgrade::NotNull},
                                           {"tf_pav", "char(20)", upgrade::Null, "(' ')"},
                                           {"tf_kiekis", "numeric(12,3)", upgrade::Null, "(0)"}},
                                 {.audit = true});
                  s.add_columns("tst_e", {{"e_kodas", "char(10) COLLATE Lithuanian_CI_AS", upgrade::Null, "''"},
                                          {"e_kiekis", "int", upgrade::Null, "0"},
                                          {"e_pastaba", "varchar(30)"}});
              }),
              (std::vector<std::string>{"Pridedamas laukas e_kodas , lentelei:tst_e",
                                        "Pridedamas laukas e_kiekis , lentelei:tst_e",
                                        "Pridedamas laukas e_pastaba , lentelei:tst_e"}));
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME, DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'tst_f' "
                     "ORDER BY ORDINAL_POSITION"),
              (std::vector<std::string>{"tf_id|int", "tf_pav|char", "tf_kiekis|numeric", "tf_rdata|datetime",
                                        "tf_idata|datetime", "tf_ivede|char", "tf_koregavo|char"}));
    b.exec("INSERT INTO tst_f (tf_ivede) VALUES ('x')");
    EXPECT_EQ(b.rows("SELECT tf_id, tf_pav, tf_kiekis, tf_ivede FROM tst_f"), std::vector<std::string>{"1||0.000|x"});
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_f WHERE tf_ivede = 'X'"), "1");  // collated, case-insensitive
    EXPECT_EQ(b.rows("SELECT e_kodas, e_kiekis, e_pastaba FROM tst_e"), std::vector<std::string>{"|0|NULL"});
    EXPECT_EQ(upgrade::collated("char(10)"), "char(10) COLLATE Lithuanian_CI_AS");
    EXPECT_EQ(upgrade::collated("char(10) COLLATE Lithuanian_CI_AS"), "char(10) COLLATE Lithuanian_CI_AS");
    EXPECT_EQ(upgrade::collated("varchar(5) collate Latin1_General_CI_AS"), "varchar(5) collate Latin1_General_CI_AS");
    EXPECT_EQ(upgrade::collated("numeric(12,2)"), "numeric(12,2)");
    EXPECT_EQ(lines_of([&] { s.create_table("tst_f", {{"tf_id", "int"}}); }), std::vector<std::string>{});
}

TEST_F(Idioms, UncheckedStatementAndThePreambleKinds) {
    EXPECT_TRUE(s.exec_unchecked("DELETE FROM nera_tokios_lenteles"));
    EXPECT_EQ(dialogs(), 0u);
    EXPECT_TRUE(s.exec("DELETE FROM nera_tokios_lenteles"));
    EXPECT_EQ(dialogs(), 1u);

    // The journal pool, the service items' FIFO rows and the journal counter on rows of our own.
    b.exec("INSERT INTO bzurnalas (bz_id, bz_nr) VALUES ('_B1', '9017'), ('_B2', 'A-5'), ('_B3', '9009')");
    if (!tk::lentele(b.s, "bz_nr")) b.exec("CREATE TABLE bz_nr (bznr_nr char(15) NULL)");
    b.exec("DELETE FROM bz_nr");
    b.exec("INSERT INTO bz_nr (bznr_nr) VALUES ('9017'), ('9018'), ('9009')");
    Step late{b.s, "4.72"};
    auto lines = lines_of([&] { late.begin("2016.01.01"); });
    EXPECT_EQ(lines, std::vector<std::string>{"Tikrinama versija v4.72 Versija ideta 2016.01.01"});
    EXPECT_EQ(dialogs(), 1u) << b.rec.dialogs().back().text;
    EXPECT_EQ(b.rows("SELECT bznr_nr FROM bz_nr ORDER BY bznr_nr"), std::vector<std::string>{"9018"});
    EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bz_nr'"), "9017");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas f JOIN prekes p ON p.pre_id = f.fif_pre_id WHERE p.pre_tipas = 2"), "0");
    EXPECT_FALSE(b.s.para.empty());
}

TEST_F(Idioms, AServiceItemsFifoRowAddedBetweenStepsIsRemovedByTheNextPreamble) {
    b.exec("INSERT INTO prekes (pre_id, pre_pav, pre_tipas) VALUES ('_SV1', 'Paslauga', 2), ('_PR1', 'Preke', 1)");
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id) VALUES ('_F1', '_SV1'), ('_F2', '_PR1')");
    auto service_rows = [&] { return b.value("SELECT COUNT(*) FROM fifas WHERE fif_id IN ('_F1', '_F3')"); };
    auto sent = [&](Step& step) {
        long long before = b.s.ss->round_trips();
        step.delete_service_items_from_fifo(true);
        return b.s.ss->round_trips() - before;
    };
    Step first{b.s, "4.72"}, second{b.s, "4.73"}, third{b.s, "4.74"};
    EXPECT_GT(sent(first), 0);
    EXPECT_EQ(service_rows(), "0");
    // Nothing since could have put one back: the next clean-up would delete nothing, and sends nothing.
    b.exec("UPDATE fifas SET fif_kiekis3 = 1 WHERE fif_id = '_F2'");
    EXPECT_EQ(sent(second), 0);
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id) VALUES ('_F3', '_SV1')");
    EXPECT_GT(sent(third), 0);
    EXPECT_EQ(service_rows(), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas WHERE fif_id = '_F2'"), "1");
    EXPECT_EQ(dialogs(), 0u);
}

TEST_F(Idioms, HistoryTriggerRebuildPrintsItsLine) {
    auto lines = lines_of([&] { s.rebuild_history_triggers(); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "perkuriami pakeitimu istorijos trigeriai");
    EXPECT_EQ(lines_of([&] { s.rebuild_history_triggers({.line = Line::none()}); }).size(), lines.size() - 1);
}

// The rows that were there get the default with the addition itself; a failing addition still
// sends its fill, so the dialogs are those of both statements; the history records nothing.
TEST_F(Idioms, ColumnAdditionFillsTheRowsThatWereThere) {
    if (!tk::lentele(b.s, "istorija"))
        b.exec("CREATE TABLE istorija (ist_id int IDENTITY (1, 1) NOT NULL, ist_lent varchar(35) NULL, "
               "ist_lent_id varchar(15) NULL, ist_pav varchar(35) NULL, ist_old varchar(150) NULL, "
               "ist_new varchar(150) NULL, ist_rdata datetime NULL, ist_koregavo char(10) NULL)");
    tk::kurti_trigeri(b.s, "prekes", "pre");
    b.exec("UPDATE prekes SET pre_koregavo = 'kitas'");
    b.exec("UPDATE prekes SET pre_koregavo = 'vel kitas'");
    std::string history = b.value("SELECT COUNT(*) FROM istorija");
    ASSERT_NE(history, "0");  // the trigger records what changes
    std::string products = b.value("SELECT COUNT(*) FROM prekes");
    ASSERT_NE(products, "0");
    s.add_columns("prekes", {{"pre_t1", "numeric(12,3)", upgrade::Null, "1.500"},
                             {"pre_t2", "char(3)", upgrade::NotNull, "'ab'"},
                             {"pre_t3", "int", upgrade::Null, "0"}});
    s.add_column("prekes", "pre_t4", "int", "0", {.fill = "7"});
    s.add_column("prekes", "pre_t5", "int", "0", {.fill_nulls = false});
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM prekes WHERE pre_t1 = 1.5 AND pre_t2 = 'ab' AND pre_t3 = 0 AND pre_t4 = 7 "
                      "AND pre_t5 IS NULL"),
              products);
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM istorija"), history);
    b.exec("INSERT INTO prekes (pre_id) VALUES ('_T1')");
    EXPECT_EQ(b.rows("SELECT pre_t1, pre_t2, pre_t3, pre_t4, pre_t5 FROM prekes WHERE pre_id = '_T1'"),
              std::vector<std::string>{"1.500|ab|0|0|0"});
    // On a missing table without the table test: the addition's dialog and the fill's.
    EXPECT_TRUE(s.add_column("nera_lenteles", "n_x", "int", "0", {.table_test = false}));
    EXPECT_EQ(dialogs(), 2u);
}

}  // namespace

namespace {

TEST_F(Idioms, AUnitIsCommittedWholeOrNotAtAll) {
    b.exec("CREATE TABLE tst_u (u_id int NOT NULL, u_kodas char(10) NULL)");
    EXPECT_TRUE(s.unit([&] {
        s.add_column("tst_u", "u_pav", "char(20)", "' '");
        s.exec("INSERT INTO tst_u (u_id, u_pav) VALUES (1, 'a')");
    }));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_u WHERE u_pav = 'a'"), "1");
    // The second statement fails: the column added before it and the row go too, and the statement
    // after the failing one is not sent.
    EXPECT_FALSE(s.unit([&] {
        s.add_column("tst_u", "u_suma", "numeric(12,2)", "0");
        s.exec("INSERT INTO tst_u (u_id, u_nera) VALUES (2, 1)");
        s.exec("INSERT INTO tst_u (u_id) VALUES (3)");
    }));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "tst_u", "u_suma"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_u"), "1");
}

// After the failure that ends a unit, nothing of the toolkit sends, prints or shows anything more:
// probes, idioms, template registrations, fixers, scripts, plain statements, inner units.
TEST_F(Idioms, AFailedUnitEndsWithItsOneDialog) {
    b.exec("CREATE TABLE tst_v (v_id int NOT NULL)");
    std::string templates = b.value("SELECT COUNT(*) FROM sablonai");
    bool inner = true;
    auto lines = lines_of([&] {
        EXPECT_FALSE(s.unit([&] {
            s.exec("INSERT INTO tst_v (v_id) VALUES (1)");
            s.exec("INSERT INTO tst_v (v_nera) VALUES (2)");
            EXPECT_TRUE(s.unit_failed());
            EXPECT_FALSE(tk::laukas(b.s, "tst_v", "v_id"));
            EXPECT_FALSE(s.add_column("tst_v", "v_pav", "char(5)", "''"));
            EXPECT_FALSE(s.add_index("tst_v", "v_id"));
            tk::prideti_sab(b.s, "tst_dok", "tst_rep", "Bandymas");
            s.null_price_fix();
            EXPECT_FALSE(s.run_script("\\sql\\nera_tokio_1_00.sql"));
            EXPECT_TRUE(s.exec_unchecked("INSERT INTO tst_v (v_id) VALUES (3)"));
            inner = s.unit([&] { s.exec("INSERT INTO tst_v (v_id) VALUES (4)"); });
        }));
    });
    EXPECT_FALSE(inner);
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_EQ(dialogs(), 1u) << b.rec.dialogs().back().text;
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_v"), "0");
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM sablonai"), templates);
    // The session goes on outside any transaction: the next statement commits on its own.
    EXPECT_FALSE(s.exec("INSERT INTO tst_v (v_id) VALUES (5)"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_v"), "1");
}

// A failure of an inner unit ends the outer one; a tolerated failure ends neither; an exception
// out of the body rolls the unit back and leaves the session usable.
TEST_F(Idioms, UnitsNestTolerateAReadAndRollBackOnAnException) {
    b.exec("CREATE TABLE tst_w2 (w_id int NOT NULL)");
    EXPECT_FALSE(s.unit([&] {
        s.exec("INSERT INTO tst_w2 (w_id) VALUES (1)");
        EXPECT_FALSE(s.unit([&] { s.exec("INSERT INTO tst_w2 (w_nera) VALUES (2)"); }));
        s.exec("INSERT INTO tst_w2 (w_id) VALUES (3)");
    }));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_w2"), "0");
    EXPECT_TRUE(s.unit([&] {
        s.exec("INSERT INTO tst_w2 (w_id) VALUES (4)");
        {
            tk::Tolerated answered_here(b.s);
            EXPECT_TRUE(s.exec("SELECT dbo.f_nera_tokios('a')"));
        }
        s.exec("INSERT INTO tst_w2 (w_id) VALUES (5)");
    }));
    EXPECT_EQ(dialogs(), 2u);
    EXPECT_EQ(b.rows("SELECT w_id FROM tst_w2 ORDER BY w_id"), (std::vector<std::string>{"4", "5"}));
    EXPECT_THROW(s.unit([&] {
        s.exec("INSERT INTO tst_w2 (w_id) VALUES (6)");
        throw std::runtime_error("the body gives up");
    }),
                 std::runtime_error);
    EXPECT_FALSE(s.unit_failed());
    EXPECT_FALSE(s.exec("INSERT INTO tst_w2 (w_id) VALUES (7)"));
    EXPECT_EQ(b.rows("SELECT w_id FROM tst_w2 ORDER BY w_id"), (std::vector<std::string>{"4", "5", "7"}));
    EXPECT_EQ(dialogs(), 2u);
}

// A batch of many rows that the server refuses inside a unit ends nothing by itself: its rows follow
// one by one, and the failing one shows its dialog and ends the unit, which takes the rest back.
TEST_F(Idioms, ABatchRefusedInsideAUnitShowsItsFailingRow) {
    b.exec("CREATE TABLE tst_b (b_id int NOT NULL, b_kodas char(3) NULL)");
    b.exec("INSERT INTO tst_b (b_id) VALUES (1), (2), (3)");
    const std::vector<tk::KeyedRow> rows = {{int64_t(1), {std::string("a")}},
                                            {int64_t(2), {std::string("per ilgas")}},
                                            {int64_t(3), {std::string("c")}}};
    EXPECT_FALSE(s.unit([&] { tk::update_rows(b.s, "tst_b", "b_id", {"b_kodas"}, rows); }));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(s.unit([&] {
        tk::exec_each(b.s, "UPDATE tst_b SET b_kodas = ?k WHERE b_id = 1", "k",
                      {db::Value(std::string("x")), db::Value(std::string("per ilgas"))});
    }));
    EXPECT_EQ(dialogs(), 2u);
    EXPECT_EQ(b.value("SELECT COUNT(b_kodas) FROM tst_b"), "0");
}

// A fill other than the default and a default dropped for a width change and added again go with
// their change in one unit: a failing part takes the whole change back.
TEST_F(Idioms, AFillAndARestoredDefaultGoWithTheirChange) {
    b.exec("CREATE TABLE tst_f2 (f_id int NOT NULL, f_kaina numeric(12,2) NULL CONSTRAINT DF_tst_f2_kaina DEFAULT (0))");
    b.exec("INSERT INTO tst_f2 (f_id) VALUES (1)");
    // The fill fails (a text into a number): the column is not left behind with nulls.
    EXPECT_TRUE(s.add_column("tst_f2", "f_kiekis", "int", "0", {.fill = "'x'"}));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "tst_f2", "f_kiekis"));
    // The default cannot be added again (a text into a number): the width stays, the old default too.
    EXPECT_TRUE(s.change_width("tst_f2", "f_kaina", 4, "numeric(14,4)",
                               {.line = Line::none(), .probe = upgrade::WidthProbe::Scale, .default_again = "'x'"}));
    EXPECT_EQ(dialogs(), 2u);
    EXPECT_EQ(tk::plotis_n2(b.s, "tst_f2", "f_kaina"), db::Value(2));
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "tst_f2", "f_kaina"), "DF_tst_f2_kaina"));
    // And both as they go when all is well.
    EXPECT_TRUE(s.add_column("tst_f2", "f_kiekis", "int", "0", {.fill = "7"}));
    EXPECT_TRUE(s.change_width("tst_f2", "f_kaina", 4, "numeric(14,4)",
                               {.line = Line::none(), .probe = upgrade::WidthProbe::Scale, .default_again = "0"}));
    EXPECT_EQ(dialogs(), 2u) << b.rec.dialogs().back().text;
    EXPECT_EQ(b.rows("SELECT f_kiekis, f_kaina FROM tst_f2"), std::vector<std::string>{"7|0.0000"});
    EXPECT_EQ(tk::plotis_n2(b.s, "tst_f2", "f_kaina"), db::Value(4));
}

}  // namespace

namespace {

// Widening only: a narrower column is widened, its default given back under its old name or the
// column's own; a wider one, one without a limit, a missing column or table are left as they are,
// without a line or a dialog. A value too long for the target keeps the column and its default.
TEST_F(Idioms, WideningOnlyNeverNarrowsAndGivesTheDefaultBack) {
    b.exec("CREATE TABLE tst_v (v_id int NOT NULL, v_trumpas char(30) NULL CONSTRAINT DF_tst_v_trumpas DEFAULT ('x'), "
           "v_be char(20) NULL, v_platus varchar(80) NULL DEFAULT (' '), v_max varchar(max) NULL, "
           "v_ilgas char(12) NULL DEFAULT ('y'), v_n3 numeric(12,3) NULL DEFAULT (0.000), v_n6 numeric(14,6) NULL)");
    b.exec("INSERT INTO tst_v (v_id, v_trumpas, v_be, v_ilgas, v_n3) VALUES (1, 'abc', 'def', '123456789012', 1.25)");
    using P = upgrade::WidthProbe;
    auto widen = [&](const char* table, const char* column, long long target, const char* type, P probe) {
        return s.change_width(table, column, target, type,
                              {.probe = probe,
                               .default_again = probe == P::Chars ? std::optional<std::string>("' '") : std::nullopt,
                               .widen_only = true});
    };
    EXPECT_EQ(lines_of([&] {
                  EXPECT_TRUE(widen("tst_v", "v_trumpas", 50, "varchar(50)", P::Chars));
                  EXPECT_TRUE(widen("tst_v", "v_be", 50, "varchar(50)", P::Chars));
                  EXPECT_FALSE(widen("tst_v", "v_platus", 50, "varchar(50)", P::Chars));
                  EXPECT_FALSE(widen("tst_v", "v_max", 50, "varchar(50)", P::Chars));
                  EXPECT_FALSE(widen("tst_v", "v_nera", 50, "varchar(50)", P::Chars));
                  EXPECT_FALSE(widen("nera_lenteles", "v_be", 50, "varchar(50)", P::Chars));
                  EXPECT_TRUE(widen("tst_v", "v_n3", 5, "numeric(14,5)", P::Scale));
                  EXPECT_FALSE(widen("tst_v", "v_n6", 5, "numeric(14,5)", P::Scale));
              }),
              (std::vector<std::string>{"Prapleciamas laukas v_trumpas , lentelei:tst_v",
                                        "Prapleciamas laukas v_be , lentelei:tst_v",
                                        "Prapleciamas laukas v_n3 , lentelei:tst_v"}));
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(b.rows("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_SCALE FROM "
                     "INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'tst_v' AND COLUMN_NAME <> 'v_id' ORDER BY ORDINAL_POSITION"),
              (std::vector<std::string>{"v_trumpas|varchar|50|NULL", "v_be|varchar|50|NULL", "v_platus|varchar|80|NULL",
                                        "v_max|varchar|-1|NULL", "v_ilgas|char|12|NULL", "v_n3|numeric|NULL|5",
                                        "v_n6|numeric|NULL|6"}));
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "tst_v", "v_trumpas"), "DF_tst_v_trumpas")) << tk::df(b.s, "tst_v", "v_trumpas");
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "tst_v", "v_be"), "v_be")) << tk::df(b.s, "tst_v", "v_be");
    b.exec("INSERT INTO tst_v (v_id) VALUES (2)");
    // A char value made varchar keeps its padding, as on SQL Server.
    EXPECT_EQ(b.rows("SELECT '[' + v_trumpas + ']', '[' + v_be + ']', v_n3 FROM tst_v ORDER BY v_id"),
              (std::vector<std::string>{"[abc" + std::string(27, ' ') + "]|[def" + std::string(17, ' ') + "]|1.25000",
                                        "[ ]|[ ]|0.00000"}));

    // Too long a value: the alter fails, the column keeps its width, values and default.
    std::string before = tk::df(b.s, "tst_v", "v_ilgas");
    EXPECT_TRUE(s.change_width("tst_v", "v_ilgas", 15, "char(10)",
                               {.line = Line::none(), .probe = P::Chars, .default_again = "'y'", .line_after_default_drop = true}));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_EQ(tk::plotis_c(b.s, "tst_v", "v_ilgas"), db::Value(12));
    EXPECT_TRUE(tk::iequal(tk::df(b.s, "tst_v", "v_ilgas"), before)) << tk::df(b.s, "tst_v", "v_ilgas");
    EXPECT_EQ(b.value("SELECT v_ilgas FROM tst_v WHERE v_id = 1"), "123456789012");
}

// A run of width changes of one table: the columns due are changed together with their lines in
// the order given; when one of them cannot be changed, the others still are, and the one that
// failed shows its own dialog after its line, as column by column.
TEST_F(Idioms, ARunOfWidthChangesOfOneTableChangesEachDueColumnOnce) {
    b.exec("CREATE TABLE tst_r (r_id int NOT NULL, r_n1 numeric(14,3) NULL DEFAULT (0.000), r_n2 numeric(14,6) NULL, "
           "r_n3 numeric(12,2) NULL, r_c1 char(12) NULL, r_c2 char(12) NULL)");
    b.exec("INSERT INTO tst_r (r_id, r_n1, r_n2, r_n3, r_c1, r_c2) VALUES (1, 1.25, 2.5, 3.75, '123456789012', 'ab')");
    using P = upgrade::WidthProbe;
    auto columns_now = [&] {
        return b.rows("SELECT COLUMN_NAME, DATA_TYPE, NUMERIC_PRECISION, NUMERIC_SCALE, CHARACTER_MAXIMUM_LENGTH FROM "
                      "INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'tst_r' AND COLUMN_NAME <> 'r_id' "
                      "ORDER BY ORDINAL_POSITION");
    };
    int changed = 0;
    EXPECT_EQ(lines_of([&] {
                  changed = s.change_widths("tst_r", {"r_n1", "r_n2", "r_nera", "r_n3"}, 5, "numeric(14,5)",
                                            {.probe = P::Scale, .widen_only = true});
              }),
              (std::vector<std::string>{"Prapleciamas laukas r_n1 , lentelei:tst_r",
                                        "Prapleciamas laukas r_n3 , lentelei:tst_r"}));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(dialogs(), 0u) << b.rec.dialogs()[0].text;
    EXPECT_EQ(columns_now(), (std::vector<std::string>{"r_n1|numeric|14|5|NULL", "r_n2|numeric|14|6|NULL",
                                                       "r_n3|numeric|14|5|NULL", "r_c1|char|NULL|NULL|12",
                                                       "r_c2|char|NULL|NULL|12"}));
    b.exec("INSERT INTO tst_r (r_id) VALUES (2)");
    EXPECT_EQ(b.rows("SELECT r_n1, r_n3 FROM tst_r ORDER BY r_id"),
              (std::vector<std::string>{"1.25000|3.75000", "0.00000|NULL"}));
    // A second run finds nothing due.
    EXPECT_TRUE(lines_of([&] {
                    changed = s.change_widths("tst_r", {"r_n1", "r_n2", "r_n3"}, 5, "numeric(14,5)",
                                              {.probe = P::Scale, .widen_only = true});
                }).empty());
    EXPECT_EQ(changed, 0);

    // r_c1 holds too long a value for char(10): it keeps its width and value, r_c2 is narrowed.
    EXPECT_EQ(lines_of([&] {
                  changed = s.change_widths("tst_r", {"r_c1", "r_c2"}, 10, "char(10)", {.probe = P::Chars});
              }),
              (std::vector<std::string>{"Prapleciamas laukas r_c1 , lentelei:tst_r",
                                        "Prapleciamas laukas r_c2 , lentelei:tst_r"}));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_EQ(tk::plotis_c(b.s, "tst_r", "r_c1"), db::Value(12));
    EXPECT_EQ(tk::plotis_c(b.s, "tst_r", "r_c2"), db::Value(10));
    EXPECT_EQ(b.rows("SELECT r_c1, RTRIM(r_c2) FROM tst_r WHERE r_id = 1"), (std::vector<std::string>{"123456789012|ab"}));
}

// The counter follows the largest journal number written in digits: numbers the server takes for
// numeric but that are no whole numbers are passed over, and a journal without any gives 0. A
// number the counter cannot hold fails visibly and leaves the counter as it was.
TEST_F(Idioms, JournalCounterFollowsTheLargestNumberInDigits) {
    struct Case {
        std::vector<const char*> numbers;
        const char* counter;
        size_t dialogs;
    };
    const Case cases[] = {
        {{}, "0", 0},
        {{"J-1", "A7", ""}, "0", 0},
        {{"12", "7", "J-1"}, "12", 0},
        {{"1e5", "$40", "12.5", "-3", "+8", " 9", "0031", "9 9"}, "31", 0},
        {{"2147483648", "5"}, "77", 1},
    };
    for (const Case& c : cases) {
        b.exec("DELETE FROM bzurnalas");
        b.exec("UPDATE nraktai SET nr_reiksme = 77 WHERE nr_lentele = 'bz_nr'");
        int n = 0;
        for (const char* nr : c.numbers)
            b.exec("INSERT INTO bzurnalas (bz_id, bz_nr) VALUES ('_B" + std::to_string(++n) + "', '" + nr + "')");
        size_t shown = dialogs();
        s.reset_journal_counter();
        EXPECT_EQ(b.value("SELECT nr_reiksme FROM nraktai WHERE nr_lentele = 'bz_nr'"), c.counter) << c.numbers.size();
        EXPECT_EQ(dialogs() - shown, c.dialogs) << c.counter;
    }
}

// A row inserted by its column names; a statement that carries a password among its values shows
// its failure with the password masked, inside a unit too.
TEST_F(Idioms, InsertedRowAndASecretMaskedInItsDialog) {
    b.exec("CREATE TABLE tst_s (s_id int NOT NULL, s_pav char(10) NULL, s_kiekis int NULL)");
    EXPECT_FALSE(s.insert("tst_s", {{"s_id", 1}, {"s_pav", "a'b"}, {"s_kiekis", db::Value()}}));
    EXPECT_EQ(b.rows("SELECT s_id, s_pav, ISNULL(s_kiekis, -1) FROM tst_s"), std::vector<std::string>{"1|a'b|-1"});
    const std::string secret = "Slapt4s-Zodis";
    EXPECT_FALSE(s.unit([&] {
        s.exec_with_secret("UPDATE tst_s SET s_kiekis = ?v", {{"v", secret}}, secret);
        s.insert("tst_s", {{"s_id", 2}});
    }));
    ASSERT_EQ(dialogs(), 1u);
    const std::string shown = b.rec.dialogs()[0].text;
    EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
    EXPECT_NE(shown.find("***"), std::string::npos) << shown;  // the server named the value
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM tst_s"), "1");
}

// The schema effect of a real step against its section, and against the section with one width
// written wrong: the check names the column twice, as the line it wanted and the line it found.
TEST(SchemaEffect, AWrongWidthInTheSectionFailsTheCheck) {
    using namespace upgrade::testing;
    Bench b(Before{"1.12"});
    Schema before = read_schema(b.conn());
    b.run("1.12");
    std::vector<std::string> effect = schema_effect(before, read_schema(b.conn()));
    Expected e = read_expected(expected_file("1.12"));
    ASSERT_TRUE(e.has_schema);
    EXPECT_EQ(compare_effect(e.schema, effect), std::vector<std::string>{});
    const std::string right = "+column auto_markes.autma_pav char(50) null default ' '";
    std::vector<std::string> wrong = e.schema;
    auto at = std::find(wrong.begin(), wrong.end(), right);
    ASSERT_NE(at, wrong.end());
    *at = "+column auto_markes.autma_pav char(40) null default ' '";
    EXPECT_EQ(compare_effect(wrong, effect),
              (std::vector<std::string>{"missing: +column auto_markes.autma_pav char(40) null default ' '",
                                        "unexpected: " + right}));
    // A second run changes nothing.
    Schema after = read_schema(b.conn());
    b.run("1.12");
    EXPECT_EQ(schema_effect(after, read_schema(b.conn())), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(Idioms, AColumnWithItsIndexGoesInWholeOrNotAtAll) {
    b.exec("CREATE TABLE tst_i (i_id int NOT NULL)");
    b.exec("INSERT INTO tst_i (i_id) VALUES (1)");
    EXPECT_EQ(lines_of([&] { s.add_column("tst_i", "i_kiekis", "int", "(0)", {.index = true}); }),
              (std::vector<std::string>{"Pridedamas laukas i_kiekis , lentelei:tst_i",
                                        "Pridedamas indeksas i_kiekis , lentelei:tst_i"}));
    EXPECT_TRUE(tk::indeksas(b.s, "tst_i", "i_kiekis"));
    EXPECT_EQ(b.value("SELECT i_kiekis FROM tst_i"), "0");
    // An index the server refuses (a text column): the column goes with it, one dialog.
    EXPECT_TRUE(s.add_column("tst_i", "i_pastaba", "text", "", {.index = true}));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "tst_i", "i_pastaba"));
    // A column that is there: nothing, not even its missing index.
    b.exec("DROP INDEX tst_i.i_kiekis");
    EXPECT_FALSE(s.add_column("tst_i", "i_kiekis", "int", "(0)", {.index = true}));
    EXPECT_FALSE(tk::indeksas(b.s, "tst_i", "i_kiekis"));
}

TEST_F(Idioms, TheWritesThatDependOnAnAdditionGoWithItOnlyInItsRun) {
    b.exec("CREATE TABLE tst_t (t_id int NOT NULL, t_kiekis int NULL)");
    b.exec("INSERT INTO tst_t (t_id, t_kiekis) VALUES (1, 5), (2, 7)");
    int runs = 0;
    auto rule = [&] {
        ++runs;
        s.exec("UPDATE tst_t SET t_dvigubai = t_kiekis * 2 WHERE t_id = 1");
    };
    EXPECT_TRUE(s.add_column("tst_t", "t_dvigubai", "int", "(0)", {.then = rule}));
    EXPECT_EQ(b.rows("SELECT t_id, t_dvigubai FROM tst_t ORDER BY t_id"), (std::vector<std::string>{"1|10", "2|0"}));
    EXPECT_FALSE(s.add_column("tst_t", "t_dvigubai", "int", "(0)", {.then = rule}));
    EXPECT_EQ(runs, 1);
    // A write that fails takes the addition back with it, one dialog; a failed addition runs no write.
    auto failing = [&] { s.exec("UPDATE tst_t SET t_kitas = 1 / 0"); };
    EXPECT_TRUE(s.add_column("tst_t", "t_kitas", "int", "", {.then = failing}));
    EXPECT_EQ(dialogs(), 1u);
    EXPECT_FALSE(tk::laukas(b.s, "tst_t", "t_kitas"));
    EXPECT_TRUE(s.add_column("tst_t", "t_blogas", "no_such_type", "", {.then = rule}));
    EXPECT_EQ(dialogs(), 2u);
    EXPECT_EQ(runs, 1);
}

TEST_F(Idioms, ARightWithoutAGroupLeavesItsGroupNull) {
    EXPECT_TRUE(s.register_right("tr_be", "Be grupės", ""));
    EXPECT_EQ(b.value("SELECT ISNULL(teif_tgr_id, 'NULL') FROM teisiu_formos WHERE teif_id = 'tr_be'"), "NULL");
}

void other_step(Step& s) { s.say("step " + s.version()); }

TEST_F(Idioms, AStepRunsAnotherStepsBodyAsThatVersion) {
    EXPECT_EQ(lines_of([&] { s.run_step("4.32", other_step); }), (std::vector<std::string>{"step 4.32"}));
    EXPECT_EQ(s.version(), "9.99");
}

}  // namespace
