// The integer keys of steps 4.75 to 4.81 on a seeded firm: the chain up to them, then those steps,
// each timed, with the rows of the tables they convert and refer from; then the steps to 4.99 and
// the check, row by row, that every reference follows its row (upgrade/v4x/key_check.h). With
// --kills K, the program db_upgrade beside this one is killed (SIGKILL) K times at moments spread
// over steps 4.75 to 4.81, each time on a copy of the firm before them, then run again; each end is
// compared with the uninterrupted run's, the new keys written as the old ones they stand for.
//   bench_keys [--scale N] [--kills K] [DIR]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "bench/chain_run.h"
#include "bench/usage.h"
#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"
#include "upgrade/v4x/key_check.h"

namespace {

namespace fs = std::filesystem;

// The last run step recorded in a database.
std::string last_step(db::Connection& conn) {
    double unused = 0;
    auto times = bench::step_times(conn, 0, unused);
    return times.empty() ? std::string() : times.back().version;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Starts db_upgrade with `args` as a program of its own (its console to /dev/null), kills it after
// `seconds` unless it ended before, and gives whether the kill came while it ran.
bool run_and_kill(const std::vector<std::string>& args, double seconds) {
    const std::string program = (fs::canonical("/proc/self/exe").parent_path() / "db_upgrade").string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "r", stdin);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_keys [--scale N] [--kills K] [DIR]\n"
    "  The integer keys of steps 4.75 to 4.81 on the demo firm at scale N (default 1), on a private\n"
    "  stand-in cluster in DIR (default bench-keys): the time of each step, the rows of keys and\n"
    "  references, and the check row by row that every reference follows its row; with --kills K,\n"
    "  db_upgrade killed K times in the middle of those steps and run again, each end compared with\n"
    "  the uninterrupted run's.\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {}, {"--scale", "--kills"})) return *stop;
    int kills = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kills") == 0 && i + 1 < argc)
            kills = std::stoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    const bench::Args cmd = bench::parse_args(int(rest.size()), rest.data(), "bench-keys");
    const std::string& dir = cmd.dir;
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, "keys");
        const std::string cs = standin::cluster::connstr(dir, "keys");
        auto conn = db::Connection::open(cs);
        base::lay(*conn, {cmd.scale, false});
        conn->execute_native("ANALYZE");
        // Each database's run reaches it through a working folder of its own, laid as an
        // installation's (steps of 2.12 on add fields to its `user`).
        auto host = [&](const std::string& database, std::vector<std::string> extra) {
            std::vector<std::string> a = bench::host_args(dir, database);
            a.insert(a.end(), extra.begin(), extra.end());
            return a;
        };
        double seconds = 0;
        // The chain up to the step before 4.75, whichever it is.
        std::string last;
        for (const upgrade::StepInfo& i : upgrade::registry())
            if (*upgrade::version_number(i.version) < 475) last = std::string(i.version);
        int rc = bench::run_host(host("keys", {"--to", last}), seconds);
        std::printf("scale %d: the chain to %s in %.2f s (exit status %d)\n", cmd.scale, last.c_str(), seconds, rc);
        conn->execute_native("ANALYZE");
        if (last_step(*conn) != last) throw std::runtime_error("the chain stopped before " + last);

        const auto refs = upgrade::keycheck::references(*conn, bench::workdir(dir, "keys") / "fk.dbf");
        const auto before = upgrade::keycheck::snapshot(*conn, refs);
        long long keys = 0, references = 0;
        for (const auto& [table, k] : before.keys) keys += (long long)k.size();
        for (const auto& [column, v] : before.values) references += (long long)v.size();
        std::printf("%zu converted tables with %lld rows; %zu reference columns with %lld rows\n", before.keys.size(), keys,
                    refs.size(), references);
        conn.reset();

        // The uninterrupted run, on a copy, so that the firm before the steps stays for the kills.
        standin::cluster::createdb(dir, "whole", "keys");
        bench::copy_workdir(dir, "keys", "whole");
        const std::string whole = standin::cluster::connstr(dir, "whole");
        auto wc = db::Connection::open(whole);
        const long long after = bench::last_run_id(*wc);
        rc = bench::run_host(host("whole", {"--from", "4.75", "--to", "4.81"}), seconds);
        const double conversion = seconds;
        std::printf("steps 4.75 to 4.81 in %.2f s (exit status %d), %.2f ms per 1000 rows of keys and references\n", seconds,
                    rc, 1e6 * seconds / double(keys + references));
        for (const bench::StepTime& t : bench::step_times(*wc, after, seconds))
            std::printf("  %s  %.2f s\n", t.version.c_str(), t.seconds);
        const std::string expected = kills > 0 ? joined(upgrade::keycheck::canonical_dump(*wc, refs)) : std::string();
        rc = bench::run_host(host("whole", {"--from", "4.82", "--to", "4.99"}), seconds);
        std::printf("steps 4.82 to 4.99 in %.2f s (exit status %d)\n", seconds, rc);
        if (last_step(*wc) != "4.99") throw std::runtime_error("the chain stopped before 4.99");

        const std::vector<std::string> faults = upgrade::keycheck::check(*wc, before);
        std::printf("check: %zu faults\n", faults.size());
        for (const std::string& f : faults) std::printf("  %s\n", f.c_str());
        if (!faults.empty()) status = 1;
        wc.reset();

        for (int k = 1; k <= kills; ++k) {
            const std::string name = "kill" + std::to_string(k);
            standin::cluster::createdb(dir, name, "keys");
            bench::copy_workdir(dir, "keys", name);
            const std::string kcs = standin::cluster::connstr(dir, name);
            // Moments spread over the conversion as a program of its own takes it (a little less
            // than the run in this process).
            const double at = 0.9 * conversion * k / (kills + 1);
            bool killed = run_and_kill(host(name, {"--from", "4.75", "--to", "4.81"}), at);
            auto kc = db::Connection::open(kcs);
            // The server ends the killed program's session once it finds its connection gone (a
            // statement under way runs to its end first and is then rolled back); until then the
            // session holds the upgrade's lock and a new run would be refused.
            for (int waited = 0; waited < 600; ++waited) {
                std::vector<db::ResultSet> r;
                kc->execute_native("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                   "AND pid <> pg_backend_pid()",
                                   {}, &r);
                if (r.empty() || r[0].rows.empty() || r[0].rows[0][0].integer() == 0) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const std::string done = last_step(*kc);
            // The host's next run: what is due, from the step after the last one recorded, up to 4.81.
            std::string due;
            for (const upgrade::StepInfo& i : upgrade::registry())
                if (due.empty() && *upgrade::version_number(i.version) > *upgrade::version_number(done)) due = i.version;
            seconds = 0;
            if (*upgrade::version_number(due) <= 481) rc = bench::run_host(host(name, {"--from", due, "--to", "4.81"}), seconds);
            const bool same = joined(upgrade::keycheck::canonical_dump(*kc, refs)) == expected;
            std::printf("kill %d at %.2f s (%s, after step %s): run again in %.2f s, %s the uninterrupted run\n", k, at,
                        killed ? "killed" : "had ended", done.c_str(), seconds, same ? "equal to" : "DIFFERENT FROM");
            if (!same) status = 1;
            kc.reset();
            standin::cluster::dropdb(dir, name);
        }
    } catch (const std::exception& e) {
        std::cerr << "bench_keys: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
