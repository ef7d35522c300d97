// The host program as people and the demo run it: a subprocess with standard input closed.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/connstr_parse.h"
#include "platform/dbf/dbf.h"
#include "platform/standin/tool/cluster.h"
#include "testing/text_files.h"
#include "toolkit/probes.h"
#include "upgrade/step/bench.h"

namespace {

namespace fs = std::filesystem;
using upgrade::testing::Bench;
using upgrade::testing::expected_file;
using upgrade::testing::read_expected;

// status keeps -1 unless the process ended by itself, so a run killed by a signal matches neither
// 0, 1 nor 2.
struct Outcome {
    int status = -1;
    std::string out, err;
    // Splits on newlines. The newline that ends the output adds no empty last entry, but blank
    // lines in between are kept, so counts and indexes into the result are those of the printed
    // lines.
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};

using testing_support::read_file;
using testing_support::shell_quoted;

// Builds the text form of a one-row table. Each field in fields must carry its own closing
// newline, because "rows" is appended straight after it; values within row are separated by tabs.
void write_local(const fs::path& file, const std::string& fields, const std::string& row) {
    dbf::write_table(file, dbf::parse_text("dbf dbase3 1257\n" + fields + "rows\n" + row + "\n", file.string()));
}

// Member order matters: dir, socket and superuser are initialised in declaration order, and dir
// and superuser read b, so b has to stay first.
struct Host : ::testing::Test {
    Bench b;
    fs::path dir = b.workdir;
    std::string socket = standin::cluster::socket_dir(testing_support::standin_cluster_dir());
    // Takes the UID entry of the bench's own connection string. The name goes into the laid login
    // table, and the tests later expect it as the default login of a run without --login.
    std::string superuser = [this] {
        for (const auto& a : db::parse_connection_string(b.db.connection_string()))
            if (a.key == "UID") return a.value;
        return std::string();
    }();

    // The working folder as the demo lays it out.
    void SetUp() override {
        // The laying script takes its arguments by position: the table tool, the folder to fill,
        // the update folder, the driver, the server (here a socket directory), the database and
        // the login. Each path or name is quoted because the whole line goes through a shell.
        std::string cmd = "DB_PASSWORD= " + shell_quoted(LAY_WORKDIR) + " " + shell_quoted(DBF_TOOL) + " " + shell_quoted(dir.string()) +
                          " " + shell_quoted(upgrade::testing::update_folder().string()) + " 'PostgreSQL Unicode' " +
                          shell_quoted(socket) + " " + shell_quoted(b.db.name()) + " " + shell_quoted(superuser);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    // Runs the host through the shell and collects its exit status and both streams. The output
    // files lie in dir even when workdir is false, and each run overwrites those of the run
    // before, so an Outcome holds copies of the text. A host that hangs is ended by timeout after
    // 120 seconds and yields 124, which no test expects.
    Outcome run(const std::vector<std::string>& args, bool workdir = true) {
        std::string cmd = "timeout 120 " + shell_quoted(DB_UPGRADE);
        if (workdir) cmd += " --workdir " + shell_quoted(dir.string());
        for (const auto& a : args) cmd += " " + shell_quoted(a);
        fs::path out = dir / "out.txt", err = dir / "err.txt";
        cmd += " < /dev/null > " + shell_quoted(out.string()) + " 2> " + shell_quoted(err.string());
        int st = std::system(cmd.c_str());
        Outcome o;
        // std::system gives a wait status, not the exit code: on Linux a host that exits with 2
        // comes back as 512, and WEXITSTATUS turns that into 2.
        o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        o.out = read_file(out);
        o.err = read_file(err);
        return o;
    }

    // Either sign is enough: the host's own record table, or a column that belongs to the steps'
    // work. Looking at both catches a host that creates its record before it has decided to run at
    // all.
    bool changed() { return tk::lentele(b.s, "db_upgrade_runs") || tk::laukas(b.s, "prekes", "pre_svoris"); }
};

// Joins the expected output of the given versions in the order given. first picks the transcript
// of a step run for the first time; false picks the one for a step run again on a database that
// already has it.
std::vector<std::string> transcripts(const std::vector<std::string>& versions, bool first) {
    std::vector<std::string> all;
    for (const auto& v : versions) {
        auto e = read_expected(expected_file(v));
        for (const auto& l : first ? e.first : e.second) all.push_back(l);
    }
    return all;
}

// Sorts lines by the "## " prefix: the host's own go to host, the steps' are returned, both in
// their printed order. host is appended to and not emptied, so a caller that uses it again must
// clear it first.
std::vector<std::string> split_host(const std::vector<std::string>& lines, std::vector<std::string>& host) {
    std::vector<std::string> steps;
    for (const auto& l : lines) (l.rfind("## ", 0) == 0 ? host : steps).push_back(l);
    return steps;
}

// The runs build on each other in one database: status on an untouched one, the first five steps,
// the rest, a run with nothing due, then named steps repeated. Moving one changes what the later
// ones should print.
TEST_F(Host, RunsTheDueStepsThenNothingAndListsThem) {
    Outcome st = run({"status"});  // before any run: every step due, and nothing made for it
    EXPECT_EQ(st.status, 0) << st.err;
    EXPECT_EQ(st.lines().front(), "## 1.12  due");
    EXPECT_FALSE(changed());

    // The first steps exactly; the later ones of the chain are their own tests' business.
    Outcome o = run({"--update", upgrade::testing::update_folder().string(), "--login", "tester", "--unattended",
                     "--to", "1.16"});
    EXPECT_EQ(o.status, 0) << o.err;
    std::vector<std::string> host;
    const std::vector<std::string> all = {"1.12", "1.13", "1.14", "1.15", "1.16"};
    EXPECT_EQ(split_host(o.lines(), host), transcripts(all, true));
    // Stops the test here if a line is missing, since the checks below index host directly.
    ASSERT_EQ(host.size(), 3u) << o.out;
    EXPECT_EQ(host[0], "## steps run: 5 (1.12 .. 1.16)");
    EXPECT_EQ(host[1], "## SQL errors: 0");
    // Only the prefix is compared because the measured time differs from run to run.
    EXPECT_EQ(host[2].rfind("## time: ", 0), 0u);
    // The rights rebuild of 1.15 made the shipped tree, every group of it.
    const size_t shipped_groups =
        dbf::parse_text(testing_support::read_file(upgrade::testing::update_folder() / "teigr_tmp.dbf.txt"), "teigr_tmp")
            .rows.size();
    // The login given to the run is what marks its rows, so the count covers just the groups made
    // under "tester".
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM teigrupes WHERE tgr_ivede = 'tester'"), std::to_string(shipped_groups));
    // The rest of the chain; the backup question of 4.75 answered as an installer goes on.
    run({"--update", upgrade::testing::update_folder().string(), "--login", "tester", "--unattended", "--answer", "4.75=ne"});

    o = run({});  // stdin is no terminal: unattended without being told, and nothing is due
    EXPECT_EQ(o.status, 0) << o.err;
    host.clear();
    EXPECT_TRUE(split_host(o.lines(), host).empty()) << o.out;
    EXPECT_EQ(host[0], "## nothing to do: every step has been run");
    EXPECT_EQ(host[1], "## steps run: 0");

    o = run({"status"});
    EXPECT_EQ(o.status, 0) << o.err;
    ASSERT_EQ(o.lines().size(), upgrade::registry().size()) << o.out;
    EXPECT_EQ(o.lines()[0].rfind("## 1.12  run ", 0), 0u) << o.out;
    EXPECT_NE(o.lines()[4].find("SQL errors: 0"), std::string::npos) << o.out;

    // --step and --from/--to run what they name, run before or not; the login defaults to the database's.
    o = run({"--from", "1.13", "--to", "1.14"});
    EXPECT_EQ(o.status, 0) << o.err;
    host.clear();
    // Both ends of the range are included, and the second transcripts apply because these steps
    // already ran earlier in this test.
    EXPECT_EQ(split_host(o.lines(), host), transcripts({"1.13", "1.14"}, false));
    o = run({"--step", "1.16"});
    host.clear();
    EXPECT_EQ(split_host(o.lines(), host), transcripts({"1.16"}, false));
    // The record keeps the first ten characters of the login, so "administrator" would be stored
    // as "administra". The earlier run of 1.16 was made as "tester" and does not count here, which
    // leaves the one from --step.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM db_upgrade_runs WHERE version = '1.16' AND login = '" +
                      superuser.substr(0, 10) + "'"),
              "1");
}

TEST_F(Host, AFailingStatementIsShownOnceCountedAndTheRunGoesOn) {
    // A car table of another layout: the index on its missing column fails.
    b.exec("CREATE TABLE kln_auto (klnau_id int IDENTITY (1, 1) NOT NULL, klnau_kln_id char(10) NULL, "
           "klnau_autma_id int NULL, klnau_autmo_id int NULL)");
    Outcome o = run({"--to", "1.14", "--login", "tester"});
    // All three steps complete, yet a single SQL error is enough for exit status 1.
    EXPECT_EQ(o.status, 1);
    std::vector<std::string> host;
    auto steps = split_host(o.lines(), host);
    auto expected = transcripts({"1.12", "1.13", "1.14"}, true);
    // The steps' transcript is the same as without the failure, because the error is shown in a
    // "## " line, which split_host has taken out.
    EXPECT_EQ(steps, expected);
    size_t dialogs = 0;
    for (const auto& h : host) dialogs += h.rfind("## [SQL klaida]", 0) == 0;
    EXPECT_EQ(dialogs, 1u) << o.out;
    EXPECT_NE(o.out.find("## SQL errors: 1"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("## steps run: 3 (1.12 .. 1.14)"), std::string::npos) << o.out;
    o = run({"status"});
    EXPECT_NE(o.out.find("## 1.12  run"), std::string::npos);
    EXPECT_NE(o.out.find("SQL errors: 1"), std::string::npos) << o.out;
}

TEST_F(Host, AStopEndsTheRunAndLeavesTheStepDue) {
    // No --update is passed, so the host looks for the update files in the working folder, and
    // removing this table there is what stops step 1.15.
    fs::remove(dir / "teigr_tmp.dbf");
    Outcome o = run({"--unattended"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("## the run stopped at step 1.15: "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("teigr_tmp"), std::string::npos) << o.out;
    // The stopped step is not counted: 1.12, 1.13 and 1.14 make 3.
    EXPECT_NE(o.out.find("## steps run: 3 (1.12 .. 1.14)"), std::string::npos) << o.out;
    // The opening line of 1.16 must be absent, which shows that the run ended instead of skipping
    // the broken step.
    EXPECT_EQ(o.out.find("Tikrinama versija v1.16"), std::string::npos);
    o = run({"status"});
    EXPECT_NE(o.out.find("## 1.15  due"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("## 1.16  due"), std::string::npos) << o.out;
}

// The connection ends in the middle of step 1.13: the run says so once and ends, and the step
// stays due.
TEST_F(Host, ALostConnectionEndsTheRunOnceAndRecordsNothingForItsStep) {
    // The trigger makes the server end the very session that inserts into sablonai, so the
    // connection drops partway through a step and not between two. It is sent natively because it
    // is PostgreSQL syntax, unlike the T-SQL given to execute elsewhere.
    ASSERT_GT(b.conn().execute_native(
                  "CREATE FUNCTION nutraukti() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$; "
                  "CREATE TRIGGER nutraukti BEFORE INSERT ON sablonai FOR EACH ROW EXECUTE FUNCTION nutraukti()"),
              0)
        << b.conn().last_error();
    Outcome o = run({"--unattended"});
    EXPECT_EQ(o.status, 1) << o.out << o.err;
    // Counts every occurrence by searching again one character past the last hit; a plain find
    // would not notice a message repeated for each later statement.
    size_t lost = 0;
    for (size_t p = o.out.find("connection to the database was lost"); p != std::string::npos;
         p = o.out.find("connection to the database was lost", p + 1))
        ++lost;
    EXPECT_EQ(lost, 1u) << o.out;
    EXPECT_NE(o.out.find("## step 1.13 failed: the connection to the database was lost: "), std::string::npos) << o.out;
    // A bound on the whole output, to catch a run that goes on printing other failures after the
    // connection is gone.
    EXPECT_LT(o.out.size(), 5000u);
    EXPECT_EQ(o.out.find("[SQL klaida]"), std::string::npos) << o.out;
    EXPECT_EQ(b.rows("SELECT version FROM db_upgrade_runs ORDER BY run_id"), (std::vector<std::string>{"1.12"}));
}

// While one run holds the database's upgrade lock, another touches nothing.
TEST_F(Host, ASecondRunAtOnceIsRefused) {
    // A separate session has to hold the lock, since a Session lock belongs to the connection that
    // took it. With a timeout of 0 the call does not wait, and a result of 0 means the lock was
    // granted at once.
    auto first = db::Connection::open(b.db.connection_string());
    std::vector<db::ResultSet> r;
    ASSERT_GT(first->execute("DECLARE @r int\nEXEC @r = sp_getapplock @Resource = N'db_upgrade', @LockMode = "
                             "N'Exclusive', @LockOwner = N'Session', @LockTimeout = 0\nSELECT @r AS r",
                             {}, &r),
              0)
        << first->last_error();
    ASSERT_EQ(r.back().rows.at(0)[0].integer(), 0);
    Outcome o = run({"--unattended"});
    EXPECT_EQ(o.status, 1) << o.out << o.err;
    EXPECT_NE(o.err.find("an upgrade of this database is already running"), std::string::npos) << o.err;
    EXPECT_EQ(o.out.find("Tikrinama versija"), std::string::npos) << o.out;
    // The refused run must not even have made its record table, so the lock has to come before any
    // write.
    EXPECT_FALSE(changed());
    first.reset();  // the first run ends: its lock goes with its session
    o = run({"--to", "1.12", "--unattended"});
    EXPECT_EQ(o.status, 0) << o.out << o.err;
}

TEST_F(Host, BadInputIsRefusedClearlyAndChangesNothing) {
    // The process id makes the text distinctive, so finding it in the output can only mean that
    // the host printed the password.
    const std::string password = "Slaptas-" + std::to_string(::getpid());
    // prepare damages a freshly laid folder, then the host runs with args. message is looked for
    // in standard error, not in standard output.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 is for a command line that is wrong in itself; 1 is for one that reads well but
    // meets a missing or unusable file, folder or database. A missing update folder therefore
    // gives 1. The 300-character name exceeds the usual limit of 255 bytes for one path component.
    const std::vector<Case> cases = {
        {"missing oxa.INI", [&] { fs::remove(dir / "oxa.INI"); }, {}, 1, "oxa.INI is missing"},
        {"missing user", [&] { fs::remove(dir / "user.dbf"); }, {}, 1, "local table user is missing"},
        {"broken db_login", [&] { std::ofstream(dir / "db_login.dbf") << "not a table"; }, {}, 1,
         "local table db_login cannot be read"},
        {"user without db", [&] { write_local(dir / "user.dbf", "field serv C(100)\n", socket); }, {}, 1,
         "has no field db"},
        {"wrong password",
         [&] {
             write_local(dir / "db_login.dbf", "field u C(30)\nfield p C(30)\n",
                         std::string(standin::cluster::kPasswordLogin) + "\t" + password);
         },
         {}, 1, "cannot connect to the database"},
        {"unknown step", [] {}, {"--step", "9.99"}, 2, "unknown step version 9.99"},
        {"bad version", [] {}, {"--from", "112"}, 2, "written like 1.12"},
        {"bad answer", [] {}, {"--answer", "1.12=gal"}, 2, "--answer takes"},
        {"unknown argument", [] {}, {"--fast"}, 2, "unknown argument '--fast'"},
        {"an option twice", [] {}, {"--to", "1.20", "--to", "1.30"}, 2, "--to is given twice"},
        {"a flag twice", [] {}, {"--unattended", "--step", "1.12", "--unattended"}, 2, "--unattended is given twice"},
        {"one step's answer twice", [] {}, {"--answer", "1.12=taip", "--answer", "1.12=ne"}, 2,
         "--answer for step 1.12 is given twice"},
        {"missing update folder", [] {}, {"--update", (dir / "nera").string()}, 1,
         "the update folder " + (dir / "nera").string() + " does not exist"},
        {"working folder whose name is too long", [] {}, {"--workdir", (dir / std::string(300, 'a')).string()}, 1,
         "cannot be read: File name too long"},
    };
    for (const Case& c : cases) {
        // Lays the folder again so that one case's damage, such as the deleted oxa.INI, does not
        // reach the next. The database is shared by all the cases.
        SetUp();
        c.prepare();
        // A case that names its own working folder runs without the fixture's.
        Outcome o = run(c.args, std::find(c.args.begin(), c.args.end(), "--workdir") == c.args.end());
        EXPECT_EQ(o.status, c.status) << c.name << "\n" << o.out << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << ": " << o.err;
        EXPECT_EQ((o.out + o.err).find(password), std::string::npos) << c.name;
        EXPECT_FALSE(changed()) << c.name;
    }
}

// The working folder as an installation has it holds the host's screen settings, which steps 2.68
// to 4.45 open; a folder laid again keeps the settings its users have.
TEST_F(Host, TheLaidWorkingFolderHoldsTheScreenSettings) {
    fs::path fresh = dir / "fresh";
    auto lay = [&] {
        std::string cmd = "DB_PASSWORD= " + shell_quoted(LAY_WORKDIR) + " " + shell_quoted(DBF_TOOL) + " " +
                          shell_quoted(fresh.string()) + " " + shell_quoted(upgrade::testing::update_folder().string()) +
                          " 'PostgreSQL Unicode' " + shell_quoted(socket) + " " + shell_quoted(b.db.name()) + " " +
                          shell_quoted(superuser);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    };
    lay();
    {
        // The block closes the table before the folder is laid a second time. Each field is
        // compared as name, type and width, so a character field of 30 reads "forma C30".
        dbf::Table t = dbf::Table::open(fresh / "system_p.dbf");
        std::vector<std::string> fields;
        for (const auto& f : t.fields()) fields.push_back(f.name + " " + f.type + std::to_string(f.width));
        EXPECT_EQ(fields, (std::vector<std::string>{"forma C30", "objektas C30", "useris C30", "reiksme N14"}));
        EXPECT_TRUE(t.records().empty());
        t.append({db::Value("at_pre3"), db::Value("check7"), db::Value("jonas"), db::Value(db::Decimal(0))});
    }
    lay();
    // One record means that the second laying neither emptied the table nor replaced it.
    EXPECT_EQ(dbf::Table::open(fresh / "system_p.dbf").records().size(), 1u);
}

// oxa.INI saved as UTF-8 with a byte-order mark: its first section, the driver, is read all the same.
TEST_F(Host, AnIniWithAByteOrderMarkNamesItsDriver) {
    std::string ini = read_file(dir / "oxa.INI");
    // The mark is only a real test if the section header comes first in the file, directly behind
    // it.
    ASSERT_EQ(ini.rfind("[ODBC]", 0), 0u) << ini;
    // The text was read into ini beforehand, as opening the stream empties the file. The temporary
    // stream closes at the end of the statement, so the file is complete before the host starts.
    std::ofstream(dir / "oxa.INI", std::ios::binary) << "\xEF\xBB\xBF" << ini;
    Outcome o = run({"--to", "1.12", "--unattended"});
    EXPECT_EQ(o.status, 0) << o.out << o.err;
}

TEST_F(Host, Help) {
    // Runs without --workdir, so help has to work before any folder or connection is looked at.
    Outcome o = run({"--help"}, false);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("[--workdir DIR] [--update DIR] [--connect ODBCSTRING] [--login NAME]"), std::string::npos);
}

}  // namespace
