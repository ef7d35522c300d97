/*
 * Tests the SQL check, the cursor helpers, the dialogs and the unique id source without a
 * database. The session has no connection, so a statement sent through it fails, which is how the
 * failure paths are reached. One recorder serves as both the session's screen arguments, and the
 * tests read the dialogs back from it. Local tables are real files in a folder made for each test,
 * while result sets are built in memory and put into the session by name.
 */
#include "toolkit/check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;

struct TkCheckAndCursors : ::testing::Test {
    // Declared before s, so that it is constructed first and destroyed after the session that was
    // given it.
    ui::Recording rec;
    tk::Session s{nullptr, rec, rec};
    fs::path dir;

    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder; whatever an earlier run left under the name is removed first.
        dir = fs::temp_directory_path() / ("tk_check_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        s.workdir = dir;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The table object ends with this function, before a test opens the same file through use1.
    void make_table(const std::string& file, std::vector<dbf::Field> fields, std::vector<db::Row> rows = {}) {
        dbf::Table t = dbf::Table::create(dir / file, fields);
        for (auto& r : rows) t.append(r);
    }
    // A result set with named columns and no rows: enough for tests that only ask which cursor is
    // open or current.
    tk::Cursor result(std::vector<std::string> cols) {
        tk::Cursor c;
        db::ResultSet r;
        for (auto& n : cols) {
            db::Column col;
            col.name = n;
            r.columns.push_back(col);
        }
        c.data = r;
        return c;
    }
};

TEST_F(TkCheckAndCursors, AaIsFalseForEveryPositiveCodeAndShowsNothing) {
    EXPECT_FALSE(tk::aa(s, 1));
    EXPECT_FALSE(tk::aa(s, 2));  // two result sets
    EXPECT_TRUE(rec.dialogs().empty());
}

TEST_F(TkCheckAndCursors, AaShowsOneSqlErrorDialogWithTheDriverTextAndGivesTrue) {
    // Without a connection the statement fails like any other; its text reaches the dialog.
    int code = s.sqlexec("SELECT 1");
    EXPECT_LE(code, 0);
    EXPECT_TRUE(tk::aa(s, code));
    ASSERT_EQ(rec.dialogs().size(), 1u);
    const ui::Dialog d = rec.dialogs()[0];
    EXPECT_EQ(d.caption, "SQL klaida");
    EXPECT_EQ(d.text, "Įvyko SQL klaida:     \r" + s.last_error());
    EXPECT_FALSE(s.last_error().empty());
    ASSERT_EQ(d.buttons.size(), 1u);
    EXPECT_EQ(d.buttons[0].label, "Tęsti");
    // Zero fails just as a negative code does, and each call shows a dialog of its own, which
    // makes three with the one above.
    EXPECT_TRUE(tk::aa(s, 0));
    EXPECT_TRUE(tk::aa(s, -1));
    EXPECT_EQ(rec.dialogs().size(), 3u);
}

// An earlier result is planted under the name first. If it outlived the failed query, a caller
// could take its rows for the new answer.
TEST_F(TkCheckAndCursors, FailedQueryLeavesNoEarlierRowsUnderItsName) {
    s.put("c_lent", result({"a"}));
    EXPECT_TRUE(tk::exec(s, "SELECT 1", {}, "c_lent"));
    EXPECT_FALSE(s.is_open("c_lent"));
}

TEST_F(TkCheckAndCursors, Use0KeepsTheCurrentCursorWhenClosingAnother) {
    s.put("c_a", result({"a"}));
    s.put("c_b", result({"b"}));
    // put makes the cursor it stores the current one, so the last one put is current here.
    ASSERT_EQ(s.current(), "c_b");
    tk::use0(s, "c_a");
    EXPECT_EQ(s.current(), "c_b");
    EXPECT_FALSE(s.is_open("c_a"));
    tk::use0(s, "C_B");  // aliases ignore letter case
    // Closing the current cursor selects no other one in its place, though closing c_a left c_b
    // current.
    EXPECT_EQ(s.current(), "");
    tk::use0(s, "never_open");  // nothing to do
}

TEST_F(TkCheckAndCursors, Use1OpensOnceAndThenOnlySelects) {
    make_table("klientai.dbf", {{"kl_id", 'C', 10}}, {{db::Value("A1")}});
    tk::Use1 first = tk::use1(s, "klientai");
    EXPECT_FALSE(first.buvo);
    EXPECT_EQ(s.current(), "klientai");
    tk::Cursor* c = s.cursor("klientai");
    ASSERT_TRUE(c && c->is_table());
    // The table has one record; 5 is only a mark on the cursor object, and no record is read at
    // it.
    c->recno = 5;  // a position that a reopening would lose
    s.put("c_x", result({"x"}));
    // Other letter case must reach the same open cursor, not open the file a second time.
    tk::Use1 second = tk::use1(s, "KLIENTAI");
    EXPECT_TRUE(second.buvo);
    EXPECT_EQ(s.current(), "klientai");
    EXPECT_EQ(s.cursor("klientai")->recno, 5u);
    // A result set of the name counts as open too.
    tk::use1(s, "c_x");
    EXPECT_EQ(s.current(), "c_x");
}

// The file is made in capitals and asked for in small letters, so the name has to be matched
// without regard to case even where the file system tells them apart.
TEST_F(TkCheckAndCursors, Use1FindsTheFileWhateverItsCaseAndNamesAMissingOne) {
    make_table("USER.DBF", {{"user_pav", 'C', 20}});
    tk::use1(s, "user");
    EXPECT_EQ(s.current(), "user");
    try {
        tk::use1(s, "nera_tokios");
        FAIL() << "a missing local table must not pass silently";
    } catch (const dbf::Error& e) {
        EXPECT_NE(std::string(e.what()).find("nera_tokios"), std::string::npos) << e.what();
    }
    // The failed opening must not disturb the table selected before it.
    EXPECT_EQ(s.current(), "user");
}

// The first three dialogs give true with no answer prepared; the yes/no dialog gives back the
// answer set just before it.
TEST_F(TkCheckAndCursors, DialogsCarryTheirCaptionsButtonsAndAnswers) {
    EXPECT_TRUE(tk::taip(s, "a"));
    EXPECT_TRUE(tk::taipb(s, "b"));
    EXPECT_TRUE(tk::sqlklaida(s, "c"));
    rec.answer(true);
    EXPECT_TRUE(tk::taipne(s, "d"));
    rec.answer(false);
    EXPECT_FALSE(tk::taipne(s, "e", 20));
    auto d = rec.dialogs();
    // The recorder keeps dialogs in the order shown, so d[0] to d[4] follow the five calls above.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0].caption, "Informacija");
    EXPECT_EQ(d[0].buttons[0].label, "Gerai");
    EXPECT_EQ(d[1].caption, "Duomenų bazės pranešimas");
    EXPECT_EQ(d[1].buttons[0].label, "OK");
    EXPECT_EQ(d[2].caption, "SQL klaida");
    EXPECT_EQ(d[3].caption, "Dėmesio ...");
    // Mode 20: "Taip" disabled, "Ne" has the focus.
    EXPECT_EQ(d[4].mode, 20);
    for (const ui::Button& b : d[4].buttons) {
        if (b.label == "Taip") {
            EXPECT_TRUE(b.disabled);
        }
        if (b.label == "Ne") {
            EXPECT_TRUE(b.is_default);
        }
    }
}

// Each id is checked for form and then inserted into a set, where a repeat makes insert report
// false and stops the test at that id.
TEST(TkUniqueId, UnderscoreAndNineLettersOrDigitsNeverRepeated) {
    auto next = tk::make_unique_id_source();
    std::set<std::string> seen;
    for (int i = 0; i < 100000; ++i) {
        std::string id = next();
        ASSERT_EQ(id.size(), 10u);
        ASSERT_EQ(id[0], '_');
        for (size_t k = 1; k < id.size(); ++k) ASSERT_TRUE(std::isupper((unsigned char)id[k]) || std::isdigit((unsigned char)id[k])) << id;
        ASSERT_TRUE(seen.insert(id).second) << id;
    }
    // Two sources (two runs) do not start at the same id.
    EXPECT_NE(tk::make_unique_id_source()(), tk::make_unique_id_source()());
}

}  // namespace
