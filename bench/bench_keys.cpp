// The integer keys of steps 4.75 to 4.81 on a seeded firm: the chain up to them, then those steps,
// each timed, with the rows of the tables they convert and refer from; then the steps to 4.99 and
// the check, row by row, that every reference follows its row (upgrade/v4x/key_check.h).
//   bench_keys [--scale N] [DIR]
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/chain_run.h"
#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"
#include "upgrade/v4x/key_check.h"

int main(int argc, char** argv) {
    const bench::Args cmd = bench::parse_args(argc, argv, "bench-keys");
    const std::string& dir = cmd.dir;
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, "keys");
        const std::string cs = standin::cluster::connstr(dir, "keys");
        auto conn = db::Connection::open(cs);
        base::lay(*conn, {cmd.scale, false});
        conn->execute_native("ANALYZE");
        std::vector<std::string> args = bench::host_args(dir, cs);
        // The workstation's own tables beside the shipped ones, as an installation's folder holds
        // them: steps of 2.12 on add fields to `user`.
        upgrade::testing::lay_workstation_tables(std::filesystem::absolute(dir) / "work");
        double seconds = 0;
        auto with = [&](std::vector<std::string> extra) {
            std::vector<std::string> a = args;
            a.insert(a.end(), extra.begin(), extra.end());
            return a;
        };
        // The chain up to the step before 4.75, whichever it is.
        std::string last;
        for (const upgrade::StepInfo& i : upgrade::registry())
            if (*upgrade::version_number(i.version) < 475) last = std::string(i.version);
        int rc = bench::run_host(with({"--to", last}), seconds);
        std::printf("scale %d: the chain to %s in %.2f s (exit status %d)\n", cmd.scale, last.c_str(), seconds, rc);
        conn->execute_native("ANALYZE");
        if (bench::step_times(*conn, 0, seconds).back().version != last) throw std::runtime_error("the chain stopped before " + last);

        const auto refs = upgrade::keycheck::references(*conn, std::filesystem::absolute(dir) / "work" / "fk.dbf");
        const auto before = upgrade::keycheck::snapshot(*conn, refs);
        long long keys = 0, references = 0;
        for (const auto& [table, k] : before.keys) keys += (long long)k.size();
        for (const auto& [column, v] : before.values) references += (long long)v.size();
        std::printf("%zu converted tables with %lld rows; %zu reference columns with %lld rows\n", before.keys.size(), keys,
                    refs.size(), references);

        const long long after = bench::last_run_id(*conn);
        rc = bench::run_host(with({"--from", "4.75", "--to", "4.81"}), seconds);
        std::printf("steps 4.75 to 4.81 in %.2f s (exit status %d), %.2f ms per 1000 rows of keys and references\n", seconds,
                    rc, 1e6 * seconds / double(keys + references));
        for (const bench::StepTime& t : bench::step_times(*conn, after, seconds))
            std::printf("  %s  %.2f s\n", t.version.c_str(), t.seconds);
        if (rc != 0) status = 1;
        rc = bench::run_host(with({"--from", "4.82", "--to", "4.99"}), seconds);
        std::printf("steps 4.82 to 4.99 in %.2f s (exit status %d)\n", seconds, rc);
        if (bench::step_times(*conn, 0, seconds).back().version != "4.99") throw std::runtime_error("the chain stopped before 4.99");

        const std::vector<std::string> faults = upgrade::keycheck::check(*conn, before);
        std::printf("check: %zu faults\n", faults.size());
        for (const std::string& f : faults) std::printf("  %s\n", f.c_str());
        if (!faults.empty()) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "bench_keys: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
