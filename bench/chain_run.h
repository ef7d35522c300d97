#pragma once
// What the chain benchmarks share: a seeded firm on a cluster of their own, db_upgrade run over it
// with its console sent to /dev/null, and exact counts and digests of what the firm holds.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The command line of a chain benchmark: [--scale N] [--repeat N] [--slow S] [--to V] [--digest F] [DIR].
struct Args {
    int scale = 1;
    std::string dir;
    int repeat = 3;  // timed runs of each kind, where the benchmark repeats them
    double slow = 1.0;  // the seconds from which a step's time is printed, where the benchmark does
    std::string to;     // the last step to run (empty: every step), where the benchmark takes it
    std::string digest; // where the benchmark writes the digest of the end state (empty: nowhere)
};
Args parse_args(int argc, char** argv, const std::string& default_dir);
double seconds_since(Clock::time_point t0);

// Runs the host with its console sent to /dev/null, so the figures measure the steps, not a
// terminal; gives its exit status and the time it took.
int run_host(const std::vector<std::string>& args, double& seconds);

// The host's command line for every step (or every step up to `to`) on database `db` of the cluster
// of `dir`, with a working folder of its own under `dir` laid as an installation's: oxa.INI naming
// the stand-in's driver, the local tables `user` (server, database) and `db_login` (login), the
// workstation's screen settings `system_p` and the tables the update ships. The host reaches the
// database through them, as at a firm, and the steps that change a local table find it.
// The folder is laid at the first run on `db` in this process; later runs go on with the local tables
// the earlier ones changed.
std::vector<std::string> host_args(const std::string& dir, const std::string& db, const std::string& to = {});
// The working folder of database `db`, and a copy of database `from`'s for a database copied from
// it (its `user` naming `db`), so that the copy's runs find the local tables as the runs on `from`
// left them.
std::filesystem::path workdir(const std::string& dir, const std::string& db);
void copy_workdir(const std::string& dir, const std::string& from, const std::string& db);

// The steps a run over every step (or up to `to`) runs: the registry's.
size_t steps_due(const std::string& to = {});
// The step runs the host has recorded after run `after`, up to run `upto`.
inline constexpr long long kLastRun = 1LL << 62;
long long runs_recorded(db::Connection& conn, long long after, long long upto = kLastRun);
// Prints "<run> run: N of <due> steps run (first .. last)" for the runs recorded after `after`, up
// to `upto`, and gives whether the run went through every step it was due to run; a run that
// stopped early is said to, with the step it stopped at.
bool report_run(db::Connection& conn, long long after, long long upto, size_t due, const char* run);

// The last run of a step the host has recorded (0 before its first run), and the time each step
// took in the runs recorded after it: from the end of the step before, the first step the rest of
// `run_seconds` (the host's whole run).
long long last_run_id(db::Connection& conn);
struct StepTime {
    std::string version;
    double seconds = 0;
};
std::vector<StepTime> step_times(db::Connection& conn, long long after, double run_seconds);
// Prints the steps of `times` that took at least `threshold` seconds, slowest first.
void print_slow_steps(const std::vector<StepTime>& times, double threshold, const char* run);

// Rows of every table of the firm (not the stand-in's own schema), counted exactly.
long long count_rows(db::Connection& conn);

// One text per table of the firm: its name, its columns with type, nullability and default, an md5
// of its rows without the date-time columns (which take the server's clock of each run) and the
// identity columns (numbered in the order a statement made the rows, which follows the server's
// order of a scan), with each declared reference to an identity key, and each history row's key of
// a table keyed by one, shown as the row it names; its indexes, constraints, default names and
// triggers; then one per server routine (its body's md5) and view. Names the system made are
// compared without the object id they carry.
std::vector<std::string> digest(db::Connection& conn);
// The digest, a line per text, into a file (to compare two builds' end states with diff).
void write_digest(db::Connection& conn, const std::string& file);

}  // namespace bench
