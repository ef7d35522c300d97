/*
 * Runs the database upgrade from the command line. Options are parsed into an Options value, a
 * connection is opened from them or from the working folder, and the steps to run are chosen by
 * comparing the registry with the record table in the database. One session carries the
 * connection, folders and settings through the steps, and a step that runs to its end is recorded
 * unless it is left due. The run lock must be taken before the record is read or created. Problems
 * found by the host are thrown as Refused and become an exit status in main.
 */
#include "upgrade/host/host.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/db/connection.h"
#include "platform/dbf/dbf.h"
#include "toolkit/environment.h"
#include "toolkit/session.h"
#include "toolkit/text.h"
#include "upgrade/step/registry.h"

namespace upgrade::host {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: db_upgrade [--workdir DIR] [--update DIR] [--connect ODBCSTRING] [--login NAME]\n"
    "                  [--fonts DIR] [--from V] [--to V] [--step V] [--unattended] [--answer V=taip|ne] [status]\n"
    "\n"
    "Runs the migration steps that are due on the database, in ascending version order.\n"
    "  --workdir DIR       working folder: oxa.INI and the local tables user, db_login and the\n"
    "                      tables the update ships (default: the current folder)\n"
    "  --update DIR        update folder with sql/, tmp/ and report/ (default: the working folder)\n"
    "  --fonts DIR         fonts folder that the fonts an update ships are copied into (default:\n"
    "                      the user's fonts folder, $XDG_DATA_HOME/fonts or ~/.local/share/fonts)\n"
    "  --connect STRING    ODBC connection string in place of the working folder's settings\n"
    "  --login NAME        the user written into the entered-by columns (default: the database\n"
    "                      login; at most 10 characters are kept)\n"
    "  --from V, --to V    run every step from / up to version V (written 1.12), run before or not\n"
    "  --step V            run step V only, run before or not\n"
    "  --unattended        never wait for an answer (also when standard input is not a terminal)\n"
    "  --answer V=taip|ne  the answer to the question of step V (once for each step)\n"
    "  status              list the steps with the date each was run, or 'due'\n"
    "  --help              this text\n"
    "Every other option may be given once.\n"
    "Exit status: 0 done; 1 the run stopped, a statement failed, or the run could not start;\n"
    "2 a command line it cannot take.\n";

namespace {

// The user's own fonts folder, where fonts are installed without rights over the system's; empty
// when the environment names no home.
fs::path user_fonts_folder() {
    // A variable that is set but empty counts as unset; otherwise the result would be a path
    // relative to the current folder, such as plain "fonts".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "fonts";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "fonts";
    return {};
}

// Tells a malformed version from a well-formed one that has no step. Whatever it returns has a
// number and a step, so later code dereferences version_number and uses find_step on these options
// without checking again.
std::string known_version(const std::string& option, const std::string& v) {
    if (!version_number(v)) throw Refused(option + " takes a version written like 1.12, not '" + v + "'");
    if (!find_step(v)) throw Refused("unknown step version " + v + " (" + option + ")");
    return v;
}

// The first row of a local table of the working folder, with the fields asked for, trimmed.
std::map<std::string, std::string> first_row(const fs::path& workdir, const std::string& name,
                                             const std::vector<std::string>& fields) {
    auto file = tk::find_entry(workdir, name + ".dbf");
    if (!file) throw Refused("the local table " + name + " is missing: no " + (workdir / (name + ".dbf")).string());
    try {
        dbf::Table t = dbf::Table::open(*file);
        auto recs = t.records();
        if (recs.empty()) throw Refused("the local table " + file->string() + " has no row");
        std::map<std::string, std::string> out;
        for (const std::string& f : fields) {
            if (!t.has_field(f)) throw Refused("the local table " + file->string() + " has no field " + f);
            // Character fields of a DBF table are padded with blanks to their width, so the text
            // is trimmed before callers test it for being empty.
            out[f] = std::string(tk::trim(t.get(recs[0], f).text()));
        }
        return out;
    } catch (const dbf::Error& e) {
        throw Refused(std::string("the local table ") + name + " cannot be read: " + e.what());
    }
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    // A file that cannot be opened leaves the fail bit without the end-of-file bit and is refused
    // here. An empty file sets the fail bit on buf, not on in, so it comes back as an empty
    // string.
    if (!in && !in.eof()) throw Refused("cannot read " + p.string());
    return buf.str();
}

// The host's record of the steps it has run: one row per run of a step.
constexpr const char* kRecordTable = "db_upgrade_runs";
// The identity column gives the order of runs, which read() relies on. version is a fixed char(4),
// so it is trimmed when read back, and login has the width that main cuts the name to.
constexpr const char* kCreateRecord = R"(CREATE TABLE db_upgrade_runs (
    run_id int IDENTITY (1, 1) NOT NULL,
    version char(4) COLLATE Lithuanian_CI_AS NOT NULL,
    finished_at datetime NOT NULL,
    sql_errors int NOT NULL,
    login char(10) COLLATE Lithuanian_CI_AS NULL,
    CONSTRAINT db_upgrade_runs_pk PRIMARY KEY CLUSTERED (run_id)
))";

struct RunRecord {
    std::string finished_at;
    long long sql_errors = 0;
};

// Reads and writes the record table through a borrowed connection, which must outlive it. Only
// ensure() creates the table; read() takes a missing table as "nothing has been run", so listing
// the status leaves the database as it was.
class Record {
public:
    explicit Record(db::Connection& c) : c_(c) {}

    bool exists() {
        std::vector<db::ResultSet> sets;
        check(c_.execute("SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?t",
                         {{"t", std::string(kRecordTable)}}, &sets),
              "cannot read the catalogue");
        return !sets.empty() && !sets[0].empty();
    }
    void ensure() {
        if (!exists()) check(c_.execute(kCreateRecord), "cannot create its record table db_upgrade_runs");
    }
    // The last run of each version.
    std::map<std::string, RunRecord> read() {
        std::map<std::string, RunRecord> out;
        if (!exists()) return out;
        std::vector<db::ResultSet> sets;
        // Rows come oldest first and each overwrites the map entry of its version, so the last run
        // wins: a step run with 3 errors and then again with 0 is shown with 0. Without the ORDER
        // BY the result would be arbitrary.
        check(c_.execute("SELECT version, finished_at, sql_errors FROM db_upgrade_runs ORDER BY run_id", {}, &sets),
              "cannot read its record table db_upgrade_runs");
        for (const db::Row& r : sets.at(0).rows)
            out[std::string(tk::trim(r[0].text()))] = {r[1].text(), r[2].integer()};
        return out;
    }
    void add(const std::string& version, int sql_errors, const std::string& login) {
        // The time is the database server's, not that of the machine the program runs on.
        check(c_.execute("INSERT INTO db_upgrade_runs (version, finished_at, sql_errors, login) "
                         "VALUES (?v, GETDATE(), ?e, ?l)",
                         {{"v", version}, {"e", sql_errors}, {"l", login}}),
              "cannot record the run of step " + version);
    }

private:
    void check(int code, const std::string& what) {
        // A result of 0 or less counts as failure. The reason is taken from the connection, so a
        // check must follow its statement before another one is sent.
        if (code <= 0) throw Refused(what + ": " + c_.last_error());
    }
    db::Connection& c_;
};

// The settings row as the application holds it from its start; a step reads its own.
std::map<std::string, db::Value, tk::NameLess> host_settings(db::Connection& c) {
    std::map<std::string, db::Value, tk::NameLess> out;
    std::vector<db::ResultSet> sets;
    // A failed query or an empty table gives an empty map instead of ending the run. Only the
    // first row is used.
    if (c.execute("SELECT * FROM para", {}, &sets) > 0 && !sets.empty() && !sets[0].empty())
        for (size_t i = 0; i < sets[0].columns.size(); ++i) out[sets[0].columns[i].name] = sets[0].rows[0][i];
    return out;
}

// One upgrade of a database at a time: a second run would create the record table or run every
// step again beside the first. The lock is the session's, so it goes with the connection whatever
// ends the run.
constexpr const char* kTakeLock =
    "DECLARE @r int\n"
    "EXEC @r = sp_getapplock @Resource = N'db_upgrade', @LockMode = N'Exclusive', @LockOwner = N'Session', "
    "@LockTimeout = 0\n"
    "SELECT @r AS lock_result";

// sp_getapplock returns 0 or 1 when the lock is granted and a negative number when it is not. With
// a timeout of 0 a lock held elsewhere gives -1 at once instead of waiting. The result is read
// from the last result set, which is that of the closing SELECT.
void take_run_lock(db::Connection& c) {
    std::vector<db::ResultSet> sets;
    if (c.execute(kTakeLock, {}, &sets) <= 0)
        throw Refused("cannot take the lock of the upgrade run: " + c.last_error());
    if (sets.empty() || sets.back().empty()) throw Refused("cannot take the lock of the upgrade run: no answer");
    if (sets.back().rows[0][0].integer() < 0)
        throw Refused("an upgrade of this database is already running (another db_upgrade holds its lock); "
                      "nothing was changed");
}

// Picks the steps in one of three ways. A single step is taken whatever the record says, a range
// takes every step inside it, and with neither option the recorded steps are left out. If 5.51 is
// recorded, a plain run skips it while a run from 5.51 repeats it. The pointers refer to the
// registry's own entries.
std::vector<const StepInfo*> chosen_steps(const Options& o, const std::map<std::string, RunRecord>& done) {
    std::vector<const StepInfo*> out;
    if (o.step) {
        out.push_back(find_step(*o.step));
        return out;
    }
    bool range = o.from || o.to;
    int lo = o.from ? *version_number(*o.from) : 0;
    // The limits apply to a plain run too, so a step whose number lies outside 0 to 1000 would not
    // be chosen without an explicit bound that admits it.
    int hi = o.to ? *version_number(*o.to) : 1000;
    for (const StepInfo& i : registry()) {
        int n = *version_number(i.version);
        if (n < lo || n > hi) continue;
        if (!range && done.count(std::string(i.version))) continue;
        out.push_back(&i);
    }
    return out;
}

// The highest version the record holds that this program has no step for above its last one; empty
// when there is none (a database that a newer program upgraded).
std::string newer_than_known(const std::map<std::string, RunRecord>& done) {
    // Relies on the registry being non-empty and in ascending order, so that its last entry is the
    // highest version.
    int last = *version_number(registry().back().version);
    std::string newest;
    // Starting from the program's own last step means only higher versions can be reported. With a
    // last step of 7.85 and a record holding 7.90 and 7.99, the answer is 7.99. A recorded text
    // that is not a version is passed over.
    int top = last;
    for (const auto& [version, run] : done)
        if (auto n = version_number(version); n && *n > top) top = *n, newest = version;
    return newest;
}

// The kill test's seam: with OXA_TEST_STOP_AFTER_STATEMENT=N the program stops itself (SIGSTOP)
// right after the N-th statement its steps send, for the test to end it there with kill -9; with 0
// it only counts, and tells the count on standard error at its end.
struct StatementSeam {
    long long stop_after = -1;  // -1: no seam
    long long sent = 0;
    StatementSeam() {
        // Text that is not a number reads as 0, which means counting only.
        if (const char* v = std::getenv("OXA_TEST_STOP_AFTER_STATEMENT"); v && *v) stop_after = std::atoll(v);
    }
    void install(tk::Session& s) {
        if (stop_after < 0) return;
        // The callback keeps a pointer to this object, so the object must not move and must
        // outlive the session's last statement.
        s.after_statement = [this] {
            // The count is raised before the comparison and so starts at 1, which is why a value
            // of 0 never stops the program.
            if (++sent == stop_after) std::raise(SIGSTOP);
        };
    }
    ~StatementSeam() {
        if (stop_after >= 0) std::cerr << "db_upgrade: statements sent: " << sent << "\n";
    }
};

std::string seconds(std::chrono::steady_clock::duration d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", std::chrono::duration<double>(d).count());
    return buf;
}

}  // namespace

// Turns the arguments into Options or throws Refused, which main answers with status 2. Checks
// that need two options together wait until the loop is over, so the order of options on the
// command line does not matter.
Options parse_args(const std::vector<std::string>& args) {
    Options o;
    // An option given twice is refused rather than the last one taken: "--to 1.20 --to 1.30" is a
    // slip whichever was meant. Each answer is for a step of its own.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The short and long help options share one key, so giving both counts as a repetition.
        if (a != "--answer" && !given.insert(a == "-h" ? "--help" : a).second) throw Refused(a + " is given twice");
        // Takes the next argument and moves the loop index past it, so a value is not looked at as
        // an option. The reference a still names the option itself, which the error messages use.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw Refused(a + " needs a value");
            return args[++i];
        };
        if (a == "--workdir") o.workdir = value();
        else if (a == "--update") o.update = fs::path(value());
        else if (a == "--fonts") o.fonts = fs::path(value());
        else if (a == "--connect") o.connect = value();
        else if (a == "--login") o.login = value();
        else if (a == "--from") o.from = known_version(a, value());
        else if (a == "--to") o.to = known_version(a, value());
        else if (a == "--step") o.step = known_version(a, value());
        else if (a == "--unattended") o.unattended = true;
        else if (a == "--answer") {
            std::string v = value();
            size_t eq = v.find('=');
            // Without an equals sign the answer stays empty and is refused below. "5.57=taip"
            // splits into step 5.57 and the answer true.
            std::string answer = eq == std::string::npos ? "" : v.substr(eq + 1);
            if (answer != "taip" && answer != "ne")
                throw Refused("--answer takes V=taip or V=ne, not '" + v + "'");
            std::string step = known_version("--answer", v.substr(0, eq));
            if (o.answers.count(step)) throw Refused("--answer for step " + step + " is given twice");
            o.answers[step] = answer == "taip";
        } else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "status") o.status = true;
        else throw Refused("unknown argument '" + a + "'");
    }
    if (o.step && (o.from || o.to)) throw Refused("--step cannot be given with --from or --to");
    // Equal bounds are allowed and select that one step.
    if (o.from && o.to && *version_number(*o.from) > *version_number(*o.to))
        throw Refused("--from " + *o.from + " comes after --to " + *o.to);
    return o;
}

// Builds the connection from the working folder: the driver from oxa.INI, server and database from
// the local table user, name and password from db_login. The login is returned beside the string
// because it is the default for the entered-by columns.
Connection read_connection(const fs::path& workdir) {
    std::error_code ec;
    bool folder = fs::is_directory(workdir, ec);
    if (ec) throw Refused("the working folder " + workdir.string() + " cannot be read: " + ec.message());
    if (!folder) throw Refused("the working folder " + workdir.string() + " does not exist");
    auto ini = tk::find_entry(workdir, "oxa.INI");
    if (!ini || !fs::is_regular_file(*ini, ec))
        throw Refused("the configuration file oxa.INI is missing: no " + (workdir / "oxa.INI").string());
    std::string driver(tk::trim(tk::readini_text(read_file(*ini), "[ODBC]", "driver")));
    if (driver.empty()) driver = "SQL Server";
    auto user = first_row(workdir, "user", {"serv", "db"});
    auto login = first_row(workdir, "db_login", {"u", "p"});
    // Only server and database are required here; the name and password are passed on as read,
    // even when blank.
    if (user["serv"].empty()) throw Refused("the local table user names no server (field serv)");
    if (user["db"].empty()) throw Refused("the local table user names no database (field db)");
    db::ConnectionParts parts;
    parts.driver = driver;
    parts.server = user["serv"];
    parts.database = user["db"];
    parts.user = login["u"];
    parts.password = login["p"];
    try {
        return {db::connection_string(parts), parts.user};
    } catch (const db::Error& e) {
        throw Refused(std::string("the working folder's settings cannot make a connection: ") + e.what());
    }
}

int main(const std::vector<std::string>& args) {
    Options o;
    try {
        o = parse_args(args);
    } catch (const Refused& e) {
        std::cerr << "db_upgrade: " << e.what() << "\n" << kUsage;
        return 2;
    }
    // Help is answered only after the whole command line has parsed, so a bad argument beside it
    // still gives status 2.
    if (o.help) {
        std::cout << kUsage;
        return 0;
    }

    // Declared ahead of the console, the record and the session so that it is destroyed after
    // them; closing it also gives up the run lock.
    std::unique_ptr<db::Connection> conn;
    std::string login;
    try {
        // The steps read their scripts and tables from the update folder: one that is not there
        // would fail them one by one, after the earlier steps have changed the database.
        if (o.update) {
            std::error_code ec;
            bool folder = fs::is_directory(*o.update, ec);
            // A missing folder may be reported through the error code. That code is let through
            // here so the next check can give the plainer reason.
            if (ec && ec != std::errc::no_such_file_or_directory)
                throw Refused("the update folder " + o.update->string() + " cannot be read: " + ec.message());
            if (!folder) throw Refused("the update folder " + o.update->string() + " does not exist");
        }
        Connection c;
        // With a connection string given, the settings files of the working folder are not read at
        // all.
        if (o.connect) {
            c.connection_string = *o.connect;
            c.login = db::connection_login(*o.connect);
        } else {
            c = read_connection(o.workdir);
        }
        login = tk::left_chars(o.login ? *o.login : c.login, 10);
        try {
            conn = db::Connection::open(c.connection_string, 15);
        } catch (const db::Error& e) {
            throw Refused(std::string("cannot connect to the database: ") + e.what());
        }
    } catch (const std::exception& e) {
        std::cerr << "db_upgrade: " << e.what() << "\n";
        return 1;
    }

    ui::Options uo;
    uo.unattended = o.unattended;
    uo.answers = o.answers;
    ui::Ui io = ui::make(uo);
    ui::Console& console = *io.console;
    Record record(*conn);

    try {
        // The listing comes before the lock and before ensure(), so it neither holds up an upgrade
        // through the lock nor creates the record table.
        if (o.status) {
            auto done = record.read();
            for (const StepInfo& i : registry()) {
                auto it = done.find(std::string(i.version));
                std::string line(i.version);
                if (it == done.end()) line += "  due";
                else line += "  run " + it->second.finished_at + ", SQL errors: " + std::to_string(it->second.sql_errors);
                console.host(line);
            }
            console.flush();
            return 0;
        }
        take_run_lock(*conn);
        // A database that a newer program has brought further than this one knows: its steps would
        // undo what the later ones made (an older script over a newer object, a narrower column).
        if (std::string newer = newer_than_known(record.read()); !newer.empty())
            throw Refused("the database was upgraded by a newer program: its record holds step " + newer +
                          ", and the last step this program knows is " + std::string(registry().back().version) +
                          "; run the newer program. Nothing was changed");
        // Comes after the check for a newer program, so that a refused run can truthfully say
        // nothing was changed.
        record.ensure();
        std::vector<const StepInfo*> steps = chosen_steps(o, record.read());

        // Declared before the session so that it is destroyed after it, since the session holds a
        // callback into it. Its destructor reports the count even when an exception ends the run.
        StatementSeam seam;
        tk::Session s(conn.get(), console, *io.dialogs);
        seam.install(s);
        // Relative folders are resolved once, against the folder the program was started in.
        s.workdir = fs::absolute(o.workdir);
        s.update_dir = o.update ? fs::absolute(*o.update) : s.workdir;
        s.fonts_dir = o.fonts ? fs::absolute(*o.fonts) : user_fonts_folder();
        s.system_user = login;
        const auto settings = host_settings(*conn);

        auto started = std::chrono::steady_clock::now();
        int run = 0, errors = 0;
        bool stopped = false;
        if (steps.empty()) console.host("nothing to do: every step has been run");
        for (const StepInfo* info : steps) {
            std::string version(info->version);
            io.dialogs->set_context(version);
            // The session is shared by all steps, so each one starts from a fresh copy of the
            // settings and a cleared failure flag; otherwise what one step left there would reach
            // the next.
            s.para = settings;
            s.local_change_failed = false;
            // The dialogs keep one running total of SQL errors. The difference belongs to this
            // step: 2 before and 5 after means 3.
            int before = io.dialogs->sql_errors();
            std::optional<std::string> due;
            try {
                Step step(s, version);
                info->run(step);
                // A step can finish and still ask to stay due; the reason is copied out before the
                // Step object goes away.
                due = step.left_due();
            } catch (const ui::Stop& e) {
                // A stop and a failure both leave the step unrecorded, so the next plain run
                // starts with it again. They differ only in the message.
                console.end_progress();
                console.host("the run stopped at step " + version + ": " + e.what());
                stopped = true;
            } catch (const std::exception& e) {
                console.end_progress();
                console.host("step " + version + " failed: " + e.what());
                stopped = true;
            }
            console.end_progress();
            int step_errors = io.dialogs->sql_errors() - before;
            // Added before the loop can break, so errors of a step that stopped still count in the
            // total and the exit status.
            errors += step_errors;
            if (stopped) break;
            if (s.local_change_failed) {
                // The step is not recorded: the next run makes the change it could not make. No later
                // step runs before it.
                console.host("step " + version + " stays due: a local table of the working folder could not be "
                             "changed (see its dialog); the run stops here and the next run makes the change");
                stopped = true;
                break;
            }
            ++run;
            // Unlike a failed local change, this does not end the run: the step goes unrecorded
            // and later steps still follow.
            if (due) {
                console.host("step " + version + " stays due: " + *due);
                continue;
            }
            // A step that came to its end with SQL errors is recorded as well, along with their
            // number. A plain run will not repeat it; that takes an explicit step or range.
            record.add(version, step_errors, login);
        }
        // Every path that does not raise run leaves the loop, so the counted steps are the first
        // ones in the list and the last is at run - 1. With 5.40, 5.51 and 5.57 chosen and 5.57
        // failing, this prints 2 and "5.40 .. 5.51". A count of 0 prints no range, which keeps the
        // index valid.
        console.host("steps run: " + std::to_string(run) +
                     (run ? " (" + std::string(steps.front()->version) + " .. " +
                                std::string(steps[size_t(run) - 1]->version) + ")"
                          : std::string()));
        console.host("SQL errors: " + std::to_string(errors));
        console.host("time: " + seconds(std::chrono::steady_clock::now() - started));
        console.flush();
        // SQL errors give status 1 even when every step ran to its end. A step that merely asked
        // to stay due does not.
        return stopped || errors > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        // Refused, or a failure no step caught (the record table, the folders): the run ends with
        // its reason, never with an abort.
        console.flush();
        std::cerr << "db_upgrade: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace upgrade::host
