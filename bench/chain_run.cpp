#include "bench/chain_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "upgrade/host/host.h"
#include "upgrade/step/bench.h"

namespace bench {

namespace {

std::vector<db::Row> native_rows(db::Connection& conn, const std::string& sql) {
    std::vector<db::ResultSet> r;
    if (conn.execute_native(sql, {}, &r) <= 0) throw std::runtime_error(conn.last_error() + "\n" + sql);
    return r.empty() ? std::vector<db::Row>{} : r[0].rows;
}

// The firm's tables as schema-qualified, quoted names, in name order.
std::vector<std::pair<std::string, std::string>> firm_tables(db::Connection& conn) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const db::Row& r : native_rows(conn, "SELECT table_schema::text, table_name::text FROM information_schema.tables "
                                              "WHERE table_type = 'BASE TABLE' AND table_schema NOT IN "
                                              "('pg_catalog', 'information_schema', 'compat') ORDER BY 1, 2"))
        out.emplace_back(r[0].text(), r[1].text());
    return out;
}

std::string quoted(const std::string& schema, const std::string& table) {
    auto q = [](const std::string& s) {
        std::string o = "\"";
        for (char c : s) o += c == '"' ? std::string("\"\"") : std::string(1, c);
        return o + "\"";
    };
    return q(schema) + "." + q(table);
}

}  // namespace

Args parse_args(int argc, char** argv, const std::string& default_dir) {
    Args a{1, default_dir, 3, 1.0, {}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc)
            a.scale = std::stoi(argv[++i]);
        else if (arg == "--to" && i + 1 < argc)
            a.to = argv[++i];
        else if (arg == "--slow" && i + 1 < argc)
            a.slow = std::stod(argv[++i]);
        else if (arg == "--repeat" && i + 1 < argc)
            a.repeat = std::max(1, std::stoi(argv[++i]));
        else
            a.dir = arg;
    }
    return a;
}

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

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

std::vector<std::string> host_args(const std::string& dir, const std::string& connection_string,
                                   const std::string& to) {
    std::filesystem::path work = std::filesystem::absolute(dir) / "work";
    std::filesystem::create_directories(work);
    upgrade::testing::lay_shipped_tables(work);
    std::vector<std::string> args{"--workdir", work.string(), "--update", upgrade::testing::update_folder().string(),
                                  "--connect", connection_string, "--login", "bench", "--unattended",
                                  // The backup question of 4.75: the benchmarks go on.
                                  "--answer", "4.75=ne"};
    if (!to.empty()) args.insert(args.end(), {"--to", to});
    return args;
}

long long last_run_id(db::Connection& conn) {
    if (native_rows(conn, "SELECT count(*) FROM pg_class WHERE relname = 'db_upgrade_runs'")[0][0].integer() == 0) return 0;
    return native_rows(conn, "SELECT coalesce(max(run_id), 0) FROM db_upgrade_runs")[0][0].integer();
}

std::vector<StepTime> step_times(db::Connection& conn, long long after, double run_seconds) {
    std::vector<StepTime> out;
    std::vector<db::ResultSet> r;
    if (conn.execute_native("SELECT version::text, coalesce((1000 * extract(epoch FROM finished_at - lag(finished_at) "
                            "OVER (ORDER BY run_id)))::bigint, -1) FROM db_upgrade_runs WHERE run_id > ?after "
                            "ORDER BY run_id",
                            {{"after", after}}, &r) <= 0)
        throw std::runtime_error(conn.last_error());
    double span = 0;
    for (const db::Row& row : r.at(0).rows) {
        double s = double(row[1].integer()) / 1000;
        out.push_back({std::string(row[0].text()), s});
        if (s > 0) span += s;
    }
    // The first step's start is not recorded: it takes the rest of the run.
    if (!out.empty()) out.front().seconds = std::max(0.0, run_seconds - span);
    return out;
}

void print_slow_steps(const std::vector<StepTime>& times, double threshold, const char* run) {
    std::vector<StepTime> slow;
    for (const StepTime& t : times)
        if (t.seconds >= threshold) slow.push_back(t);
    std::stable_sort(slow.begin(), slow.end(), [](const StepTime& a, const StepTime& b) { return a.seconds > b.seconds; });
    std::printf("%s run, steps of %.2f s or more:", run, threshold);
    if (slow.empty()) std::printf(" none");
    for (const StepTime& t : slow) std::printf(" %s %.2f s;", t.version.c_str(), t.seconds);
    std::printf("\n");
}

long long count_rows(db::Connection& conn) {
    long long n = 0;
    for (const auto& [schema, table] : firm_tables(conn))
        n += native_rows(conn, "SELECT count(*) FROM " + quoted(schema, table))[0][0].integer();
    return n;
}

std::vector<std::string> digest(db::Connection& conn) {
    std::vector<std::string> out;
    for (const auto& [schema, table] : firm_tables(conn)) {
        std::string lit = "'" + table + "'";
        std::string cols, select;
        for (const db::Row& r : native_rows(conn, "SELECT column_name::text, data_type::text, is_nullable::text, "
                                                  "coalesce(column_default::text, ''), coalesce(character_maximum_length, -1), "
                                                  "coalesce(numeric_precision, -1), coalesce(numeric_scale, -1) "
                                                  "FROM information_schema.columns WHERE table_schema = '" + schema +
                                                  "' AND table_name = " + lit + " ORDER BY ordinal_position")) {
            cols += " " + r[0].text() + ":" + r[1].text() + ":" + r[2].text() + ":" + r[3].text() + ":" + r[4].text() +
                    "," + r[5].text() + "," + r[6].text();
            if (r[1].text().find("timestamp") == std::string::npos && r[1].text().find("date") == std::string::npos)
                select += std::string(select.empty() ? "" : ", ") + "\"" + r[0].text() + "\"";
        }
        if (table == "db_upgrade_runs") select.clear();  // the host's own record of its run
        std::string rows = select.empty() ? "-"
                                          : native_rows(conn, "SELECT md5(coalesce(string_agg(r::text, E'\\n' ORDER BY r::text), '')) "
                                                              "FROM (SELECT " + select + " FROM " + quoted(schema, table) + ") r")[0][0]
                                                .text();
        out.push_back(table + cols + " rows " + rows);
    }
    return out;
}

}  // namespace bench
