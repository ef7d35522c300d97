// The `standin` program as people use it: databases, `sql` output and exit status, connstr.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "testing/standin_fixture.h"

namespace {

// Runs the built program through the shell and checks its exit status and both output streams,
// while other tests call the batch splitter and the database fixture directly. Most program tests
// share the fixture's cluster and name their databases by process id. The removal test starts a
// cluster of its own, since it destroys it.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool with `input` on its standard input.
ToolRun tool(const std::string& args, const std::string& input = "") {
    // The process id keeps test processes running side by side apart. Calls within one process
    // reuse the same three files, so they must not overlap.
    std::string base = ::testing::TempDir() + "standin_tool_" + std::to_string(getpid());
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens it.
    std::ofstream(base + ".in") << input;
    // The arguments go to the shell as they are, so a caller must quote blanks and special
    // characters itself.
    std::string cmd = std::string(STANDIN_TOOL) + " " + args + " <" + base + ".in >" + base + ".out 2>" + base + ".err";
    int st = std::system(cmd.c_str());
    auto slurp = [](const std::string& p) {
        std::stringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    };
    // A program ended by a signal gives -1, which no exit status equals. The outputs are read
    // here, before the files are deleted.
    ToolRun r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, slurp(base + ".out"), slurp(base + ".err")};
    for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
    return r;
}

const std::string& dir() { return testing_support::standin_cluster_dir(); }

}  // namespace

TEST(StandinTool, SqlPrintsResultSetsAndFailsAfterRunningAll) {
    const std::string db = "tool_sql_" + std::to_string(getpid());
    ASSERT_EQ(tool("createdb " + dir() + " " + db).status, 0);
    ToolRun r = tool("sql " + dir() + " " + db,
                 "SELECT 1 AS one, 'ąčęėįšųūž' AS letters, NULL AS nothing, 12.50 AS amount\n"
                 "  go  \n"
                 "SELECT 1/0 AS broken\n"
                 "GO\n"
                 "SELECT 2 AS two UNION ALL SELECT 3\n");
    // The first and third batches print and the failing second adds nothing here. 12.50 keeps its
    // trailing zero, and the last batch runs without a closing GO.
    EXPECT_EQ(r.out, "one\tletters\tnothing\tamount\n1\tąčęėįšųūž\tNULL\t12.50\ntwo\n2\n3\n");
    EXPECT_NE(r.err.find("division by zero"), std::string::npos) << r.err;
    EXPECT_NE(r.status, 0);
    r = tool("sql " + dir() + " " + db, "SELECT 'fine' AS ok\nGO\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ok\nfine\n");
    // connstr names a database that opens.
    r = tool("connstr " + dir() + " " + db);
    ASSERT_EQ(r.status, 0);
    std::string cs = r.out.substr(0, r.out.find('\n'));
    EXPECT_NE(cs.find("PostgreSQL Unicode"), std::string::npos);
    EXPECT_NO_THROW(db::Connection::open(cs));
    ASSERT_EQ(tool("dropdb " + dir() + " " + db).status, 0);
    // With the database gone the connection cannot open, and the message must name the database.
    r = tool("sql " + dir() + " " + db, "SELECT 1 AS one\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(db), std::string::npos) << r.err;
}

TEST(StandinTool, BadUse) {
    EXPECT_EQ(tool("").status, 2);
    EXPECT_EQ(tool("sql " + dir()).status, 2);
    ToolRun r = tool("sql /nonexistent/cluster x", "SELECT 1 AS one\n");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("no stand-in cluster in /nonexistent/cluster"), std::string::npos) << r.err;
    // A database name is an argument, never a piece of a command or statement.
    r = tool("createdb " + dir() + " 'x\"; DROP DATABASE postgres; --'");
    // Either outcome is accepted, but a name that could be created must also be droppable.
    if (r.status == 0) {
        EXPECT_EQ(tool("dropdb " + dir() + " 'x\"; DROP DATABASE postgres; --'").status, 0);
    }
    EXPECT_TRUE(standin::cluster::database_exists(dir(), "postgres"));
}

TEST(StandinSplitBatches, GoLines) {
    using standin::cluster::split_batches;
    struct Case { const char* script; std::vector<std::string> batches; };
    std::vector<Case> cases = {
        {"SELECT 1\nGO\nSELECT 2\n", {"SELECT 1\n", "SELECT 2\n"}},
        {"SELECT 1\n  go\t\r\nSELECT 2", {"SELECT 1\n", "SELECT 2\n"}},
        {"GO\n\nGO\nSELECT 1\nGO\n   \n", {"SELECT 1\n"}},
        {"SELECT 'GO'\nGOTO x\nGO", {"SELECT 'GO'\nGOTO x\n"}},
        {"", {}},
    };
    // In the second case "  go\t\r" trims to a separator, and the last line gains the newline it
    // lacked. In the fourth, neither 'GO' in a longer line nor GOTO splits.
    for (const auto& c : cases) EXPECT_EQ(split_batches(c.script), c.batches) << c.script;
}

TEST(StandinFixture, NamedTemplateIsBuiltOnceAndCloned) {
    int builds = 0;
    auto build = [&](db::Connection& c) {
        ++builds;
        ASSERT_GT(c.execute_native("CREATE TABLE seeded (i int); INSERT INTO seeded VALUES (7)"), 0) << c.last_error();
    };
    testing_support::StandinDb a("tool_test_seed", build);
    testing_support::StandinDb b("tool_test_seed", build);
    // Zero builds also pass, as the template may already exist in the cluster.
    EXPECT_LE(builds, 1);
    EXPECT_NE(a.name(), b.name());
    a.run_script("UPDATE seeded SET i = 8\nGO\n");
    std::vector<db::ResultSet> r;
    ASSERT_EQ(b.conn().execute("SELECT i FROM seeded", {}, &r), 1);
    EXPECT_EQ(r[0].rows.at(0)[0].integer(), 7);  // each clone is its own
    EXPECT_THROW(a.run_script("SELECT 1 AS x\nGO\nSELECT * FROM missing_table\nGO\n"), std::runtime_error);
}

// A cluster of its own: `stop --remove` leaves nothing under /tmp, and the folder starts afresh.
// Started while its caller holds a lock (a benchmark under flock), the server does not keep it.
TEST(StandinTool, StopWithRemoveDeletesTheClusterItsFolderPointedTo) {
    std::string own = ::testing::TempDir() + "standin_tool_own_" + std::to_string(getpid());
    std::string lock = own + ".lock";
    // Opened without O_CLOEXEC, so the descriptor passes through the shell and the tool.
    int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);  // inherited by what the tool starts
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_EQ(tool("start " + own).status, 0);
    ::close(held);
    // An flock lock lasts until every inherited copy of its descriptor is closed. This separate
    // open can therefore take it only if the server kept no copy.
    int again = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(flock(again, LOCK_EX | LOCK_NB), 0) << "the running server holds its caller's lock";
    ::close(again);
    std::remove(lock.c_str());
    // Asked before the removal, while the folder still leads to its home.
    std::string home = standin::cluster::socket_dir(own);
    ASSERT_EQ(home.rfind("/tmp/standin-", 0), 0u) << home;
    ToolRun r = tool("stop --remove " + own);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::ifstream(home + "/data/PG_VERSION").good()) << home;
    EXPECT_FALSE(standin::cluster::running(own));
    // The files go on being deleted after the command has ended.
    for (int i = 0; i < 300 && std::filesystem::exists(home + ".deleted"); ++i) usleep(100 * 1000);
    EXPECT_FALSE(std::filesystem::exists(home + ".deleted"));
    EXPECT_EQ(tool("stop --remove " + own).status, 0);  // nothing left to remove is no failure
    std::remove(own.c_str());
}
