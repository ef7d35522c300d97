// The whole upgrade chain on the stand-in: the base schema with the demo firm at a given scale,
// then db_upgrade over every step there is (first run), then every step again (second run, where
// guarded changes add nothing). Prints the time of each and the rows the firm holds.
//   bench_chain [--scale N] [DIR]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/host/host.h"
#include "upgrade/step/bench.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Runs the host with its console sent to /dev/null, so the figures measure the steps, not a
// terminal; gives its exit status and the time it took.
int run_host(const std::vector<std::string>& args, double& seconds) {
    std::fflush(stdout);
    int saved = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    auto t0 = Clock::now();
    int rc = upgrade::host::main(args);
    std::fflush(stdout);
    seconds = seconds_since(t0);
    dup2(saved, 1);
    close(saved);
    return rc;
}

long long count_rows(db::Connection& conn) {
    std::vector<db::ResultSet> r;
    if (conn.execute_native("SELECT coalesce(sum(n_live_tup), 0)::bigint AS n FROM pg_stat_user_tables", {}, &r) <= 0 ||
        r.empty() || r[0].empty())
        return -1;
    return r[0].rows[0][0].integer();
}

}  // namespace

int main(int argc, char** argv) {
    int scale = 1;
    std::string dir = "bench-chain";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scale" && i + 1 < argc)
            scale = std::stoi(argv[++i]);
        else
            dir = a;
    }
    const std::string dbname = "chain";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, dbname);
        std::string cs = standin::cluster::connstr(dir, dbname);
        auto conn = db::Connection::open(cs);
        auto t0 = Clock::now();
        base::lay(*conn, {scale, false});
        double lay_s = seconds_since(t0);
        conn->execute_native("ANALYZE");
        long long rows = count_rows(*conn);

        std::filesystem::path work = std::filesystem::absolute(dir) / "work";
        std::filesystem::create_directories(work);
        upgrade::testing::lay_shipped_tables(work);
        std::vector<std::string> args = {"--workdir", work.string(), "--update", upgrade::testing::update_folder().string(),
                                         "--connect", cs, "--login", "bench", "--unattended"};
        double first_s = 0, second_s = 0;
        int rc1 = run_host(args, first_s);
        auto again = args;
        again.insert(again.end(), {"--from", "1.12"});
        int rc2 = run_host(again, second_s);

        std::printf("scale %d: base schema and demo firm laid in %.2f s (%lld rows)\n", scale, lay_s, rows);
        std::printf("first run of every step:  %.2f s (exit status %d)\n", first_s, rc1);
        std::printf("second run of every step: %.2f s (exit status %d)\n", second_s, rc2);
        if (rc1 != 0 || rc2 != 0) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "bench_chain: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::stop(dir);
    return status;
}
