// The whole upgrade chain on the stand-in: the base schema with the demo firm at a given scale,
// then db_upgrade over every step there is (first run: from the base schema, each step once, as a
// firm is upgraded), then every step again (second run: from where the first run ended, where
// guarded changes add nothing). Prints the time of each, per step, and the rows the firm holds,
// counted exactly, the steps each run recorded and those that took a second or more (--slow S for
// another bound). Fails (exit status 1) when a run stopped before its last step. --digest F writes
// the digest of the database after the first run to F and after the second to F.second (see
// digest()), so that two builds' end states can be compared with diff.
//   bench_chain [--scale N] [--slow S] [--to V] [--digest F] [DIR]
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/chain_run.h"
#include "bench/usage.h"
#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/registry.h"

constexpr const char* kUsage =
    "usage: bench_chain [--scale N] [--slow S] [--to V] [--digest FILE] [DIR]\n"
    "  The whole upgrade chain on the demo firm at scale N (default 1), first and second run, on a\n"
    "  private stand-in cluster in DIR (default bench-chain); prints each run's time and the steps\n"
    "  that took S seconds or more (default 1).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {}, {"--scale", "--slow", "--to", "--repeat", "--digest"})) return *stop;
    const bench::Args cmd = bench::parse_args(argc, argv, "bench-chain");
    const int scale = cmd.scale;
    const std::string& dir = cmd.dir;
    const std::string dbname = "chain";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, dbname);
        std::string cs = standin::cluster::connstr(dir, dbname);
        auto conn = db::Connection::open(cs);
        auto t0 = bench::Clock::now();
        base::lay(*conn, {scale, false});
        double lay_s = bench::seconds_since(t0);
        conn->execute_native("ANALYZE");
        long long rows = bench::count_rows(*conn);

        std::vector<std::string> args = bench::host_args(dir, dbname, cmd.to);
        const size_t due = bench::steps_due(cmd.to);
        double first_s = 0, second_s = 0;
        const long long first_after = bench::last_run_id(*conn);
        int rc1 = bench::run_host(args, first_s);
        auto again = args;
        again.insert(again.end(), {"--from", std::string(upgrade::registry().front().version)});
        const long long second_after = bench::last_run_id(*conn);
        if (!cmd.digest.empty()) bench::write_digest(*conn, cmd.digest);
        int rc2 = bench::run_host(again, second_s);
        const long long first_n = bench::runs_recorded(*conn, first_after, second_after),
                        second_n = bench::runs_recorded(*conn, second_after);

        // The demo firm shows SQL error dialogs by design (exit status 1): a run is judged by the
        // steps it recorded, and its time is divided by them.
        std::printf("scale %d: base schema and demo firm laid in %.2f s (%lld rows)\n", scale, lay_s, rows);
        bool whole = bench::report_run(*conn, first_after, second_after, due, "first");
        std::printf("first run: %.2f s, %.1f ms per step (exit status %d)\n", first_s,
                    first_n ? 1000 * first_s / double(first_n) : 0.0, rc1);
        whole = bench::report_run(*conn, second_after, bench::kLastRun, due, "second") && whole;
        std::printf("second run: %.2f s, %.1f ms per step (exit status %d)\n", second_s,
                    second_n ? 1000 * second_s / double(second_n) : 0.0, rc2);
        std::printf("rows after both runs: %lld\n", bench::count_rows(*conn));
        auto first = bench::step_times(*conn, first_after, first_s);
        first.resize(std::min(first.size(), size_t(first_n)));
        bench::print_slow_steps(first, cmd.slow, "first");
        bench::print_slow_steps(bench::step_times(*conn, second_after, second_s), cmd.slow, "second");
        if (!cmd.digest.empty()) bench::write_digest(*conn, cmd.digest + ".second");
        if (!whole) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "bench_chain: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
