#include "toolkit/run_sql.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testing/standin_fixture.h"
#include "toolkit/check.h"

namespace {

namespace fs = std::filesystem;

struct TkRunSql : ::testing::Test {
    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    fs::path root;

    void SetUp() override {
        // The process id and the test's name together give each test its own folder, even when
        // tests run in parallel.
        root = fs::temp_directory_path() / ("tk_run_sql_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "update" / "sql");
        fs::create_directories(root / "work");
        s.update_dir = root / "update";
        s.workdir = root / "work";
        // A fatal assertion here keeps the test body from running without its table. Column t is
        // wide enough for the 5000-character text used below.
        ASSERT_GT(db.conn().execute("CREATE TABLE tk_log (n int NULL, t varchar(8000) NULL)"), 0)
            << db.conn().last_error();
    }
    void TearDown() override { fs::remove_all(root); }

    // Binary mode writes the bytes as given, without line-end conversion.
    void script(const std::string& name, const std::string& text) {
        std::ofstream(root / "update" / "sql" / name, std::ios::binary) << text;
    }
    // Gives the first result set, or an empty one when the statement returned none; a failing
    // statement is reported as a test failure.
    db::ResultSet rows(const std::string& sql) {
        std::vector<db::ResultSet> out;
        EXPECT_GT(db.conn().execute(sql, {}, &out), 0) << db.conn().last_error();
        return out.empty() ? db::ResultSet{} : out[0];
    }
};

// The first two inserts have no GO between them and form one batch. The value 99 stands after the
// last GO and must not reach the table.
TEST_F(TkRunSql, BatchesRunInOrderAndTheTailIsNeverSent) {
    script("g_tk_120.sql",
           "INSERT INTO tk_log (n) VALUES (1)\n"
           "INSERT INTO tk_log (n) VALUES (2)\n"
           "GO\n"
           "\n"
           "INSERT INTO tk_log (n) VALUES (3)\n"
           "   GO   \n"
           "INSERT INTO tk_log (n) VALUES (99)\n");
    tk::ScriptResult r = tk::run_sql(s, "\\sql\\g_tk_120.sql");
    EXPECT_TRUE(r);
    EXPECT_EQ(r.text(), "Ivykdytas SQL skriptas: \\sql\\g_tk_120.sql");
    // The list remains readable after the run; the blank line is gone from the second batch.
    EXPECT_EQ(s.sql, (std::vector<std::string>{"INSERT INTO tk_log (n) VALUES (1)\nINSERT INTO tk_log (n) VALUES (2)\n",
                                               "INSERT INTO tk_log (n) VALUES (3)\n"}));
    db::ResultSet got = rows("SELECT n FROM tk_log ORDER BY n");
    // Three rows from two batches show that both statements of the first batch ran.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got.rows[2][0].integer(), 3);
    EXPECT_TRUE(rec.events().empty());
}

// The second batch names a table that does not exist. One dialog and one console line are
// expected, and the third batch must not run.
TEST_F(TkRunSql, FirstFailingBatchStopsTheScriptAfterOneDialog) {
    script("p_tk_120.sql",
           "INSERT INTO tk_log (n) VALUES (1)\nGO\n"
           "INSERT INTO nera_tokios (n) VALUES (2)\nGO\n"
           "INSERT INTO tk_log (n) VALUES (3)\nGO\n");
    tk::ScriptResult r = tk::run_sql(s, "p_tk_120.sql  ");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.text(), ".F.");
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.dialogs()[0].caption, "SQL klaida");
    EXPECT_EQ(rec.dialogs()[0].text.rfind("Įvyko SQL klaida:     \r", 0), 0u);
    EXPECT_NE(rec.dialogs()[0].text.find("nera_tokios"), std::string::npos) << rec.dialogs()[0].text;
    // The script was named with trailing blanks, and the failure line shows the path without them.
    EXPECT_EQ(rec.lines(), std::vector<std::string>{"KALIDA !!!!!!!!   vykdant SQL skripta: p_tk_120.sql"});
    db::ResultSet got = rows("SELECT n FROM tk_log");
    ASSERT_EQ(got.size(), 1u);  // the batch before stays done, the one after is not sent
    EXPECT_EQ(got.rows[0][0].integer(), 1);
}

// The script's Lithuanian letters are valid UTF-8, so the reader must not decode them from the
// Baltic code page.
TEST_F(TkRunSql, LongLinesAndLithuanianLettersReachTheServerUnchanged) {
    std::string longtext(5000, 'x');
    script("sql_tk_391.sql", "INSERT INTO tk_log (n, t) VALUES (1, '" + longtext +
                                 "')\nGO\nINSERT INTO tk_log (n, t) VALUES (2, 'ąčęėįšųūž ĄČĘĖĮŠŲŪŽ')\nGO\n");
    EXPECT_TRUE(tk::run_sql(s, "sql\\sql_tk_391.sql"));
    db::ResultSet got = rows("SELECT t FROM tk_log ORDER BY n");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.rows[0][0].text(), longtext);
    EXPECT_EQ(got.rows[1][0].text(), "ąčęėįšųūž ĄČĘĖĮŠŲŪŽ");
}

TEST_F(TkRunSql, MissingFileTouchesNothing) {
    // The round-trip counter is compared before and after, which shows that nothing was sent at
    // all, not merely that no row changed.
    long long before = db.conn().round_trips();
    tk::ScriptResult r = tk::run_sql(s, "\\sql\\nera_120.sql");
    EXPECT_FALSE(r);
    EXPECT_EQ(db.conn().round_trips(), before);
    ASSERT_EQ(rec.events().size(), 1u);
    EXPECT_EQ(rec.events()[0].text, "Nerandu failo: \\sql\\nera_120.sql");
}

}  // namespace
