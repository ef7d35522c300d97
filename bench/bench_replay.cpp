// The chain against the floor of its own statements: db_upgrade runs every step on a copy of the
// seeded firm while the server logs what it receives. Then, each on a fresh copy and back to back,
// db_upgrade runs again, psql replays that log (the client's share is the difference), and psql
// replays the same log with each column addition and the update that fills its nulls with the
// default made one statement (the floor of the fills); the best of three (--repeat) of each is
// taken. The copies are checked to end alike (rows without their date-time columns, column
// definitions), and the ratios are printed.
//   bench_replay [--scale N] [--repeat N] [--to V] [DIR]   (--to: the steps up to V only)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/chain_run.h"
#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/registry.h"

namespace cl = standin::cluster;

namespace {

void native(db::Connection& c, const std::string& sql) {
    if (c.execute_native(sql) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
}

// The server's log lines from `offset` on, as entries: a line with the prefix and the lines that
// continue it.
std::vector<std::string> log_entries(const std::string& file, std::streamoff offset, const std::string& prefix) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(offset);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        else if (!out.empty()) out.back() += "\n" + line;
    }
    return out;
}

// "$1 = 'a''b', $2 = NULL" as the values' literals by number.
std::map<int, std::string> parameters(std::string_view detail) {
    std::map<int, std::string> out;
    size_t i = 0;
    while ((i = detail.find('$', i)) != std::string_view::npos) {
        size_t j = i + 1;
        int n = 0;
        while (j < detail.size() && isdigit((unsigned char)detail[j])) n = n * 10 + (detail[j++] - '0');
        if (detail.compare(j, 3, " = ") != 0) { i = j; continue; }
        j += 3;
        size_t k = j;
        if (detail.compare(j, 4, "NULL") == 0) k = j + 4;
        else if (j < detail.size() && detail[j] == '\'') {
            for (k = j + 1; k < detail.size(); ++k)
                if (detail[k] == '\'') {
                    if (k + 1 < detail.size() && detail[k + 1] == '\'') ++k;
                    else { ++k; break; }
                }
        }
        out[n] = std::string(detail.substr(j, k - j));
        i = k;
    }
    return out;
}

// The statement with its $n markers (outside quotes) replaced by the literals.
std::string bound(const std::string& sql, const std::map<int, std::string>& values) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == '$' && i + 1 < sql.size() && isdigit((unsigned char)sql[i + 1])) {
            size_t j = i + 1;
            int n = 0;
            while (j < sql.size() && isdigit((unsigned char)sql[j])) n = n * 10 + (sql[j++] - '0');
            auto it = values.find(n);
            if (it != values.end()) {
                out += it->second;
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The statements the server logged, in order, with their parameters bound.
std::vector<std::string> statements(const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    const std::string stmt = "LOG:  statement: ", exec = "LOG:  execute ", detail = "DETAIL:  parameters: ";
    bool pending = false;  // the last statement waits for its parameters
    std::string sql;
    for (const std::string& e : entries) {
        if (e.rfind(detail, 0) == 0 && pending) {
            out.back() = bound(sql, parameters(std::string_view(e).substr(detail.size())));
            pending = false;
        } else if (e.rfind(stmt, 0) == 0) {
            // The driver's DEALLOCATE at disconnect names statements that a replay never prepared.
            if (e.compare(stmt.size(), 10, "DEALLOCATE") != 0) out.push_back(e.substr(stmt.size()));
            pending = false;
        } else if (e.rfind(exec, 0) == 0 && e.find(": DEALLOCATE") == std::string::npos) {
            size_t colon = e.find(": ", exec.size());
            sql = e.substr(colon + 2);
            out.push_back(sql);
            pending = true;
        } else {
            pending = false;
        }
    }
    return out;
}

// The floor of the fills: a column addition with a default for the existing rows in one statement
// where the log holds "ADD COLUMN c ...", "ALTER COLUMN c SET DEFAULT d" and the update that sets c
// to d where it is null. A fill with another value (every existing row 1, new ones 0) stays as it
// is: one statement would give the existing rows the default.
std::vector<std::string> fills_as_one(const std::vector<std::string>& in, int& merged) {
    static const std::regex add(R"(^ALTER TABLE (\S+) ADD COLUMN (\S+) ([\s\S]*)$)", std::regex::icase);
    static const std::regex def(R"(^ALTER TABLE (\S+) ALTER COLUMN (\S+) SET DEFAULT ([\s\S]*)$)", std::regex::icase);
    static const std::regex upd(R"(^UPDATE (\S+) SET (\S+) = ([\s\S]*) WHERE (\S+) IS NULL$)", std::regex::icase);
    std::vector<std::string> out;
    merged = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        std::smatch a, d, u;
        if (i + 2 < in.size() && std::regex_match(in[i], a, add) && std::regex_match(in[i + 1], d, def) &&
            std::regex_match(in[i + 2], u, upd) && a[1] == d[1] && a[2] == d[2] && u[2] == a[2] && u[4] == a[2] &&
            u[3] == d[3]) {
            out.push_back("ALTER TABLE " + a[1].str() + " ADD COLUMN " + a[2].str() + " " + a[3].str() + " DEFAULT " +
                          d[3].str());
            merged++;
            i += 2;
            continue;
        }
        out.push_back(in[i]);
    }
    return out;
}

void write_script(const std::string& file, const std::vector<std::string>& sql) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& s : sql) {
        out << s;
        if (s.empty() || s.back() != ';') out << ';';
        out << "\n";
    }
}

// psql over a script on a database; gives the seconds it took and counts its errors.
double replay(const std::string& dir, const std::string& db, const std::string& script, int& errors) {
    std::string err = script + ".err";
    std::string cmd = "/usr/lib/postgresql/15/bin/psql -X -q -h '" + cl::socket_dir(dir) + "' -p " +
                      std::to_string(cl::port()) + " -U postgres -d " + db + " -f '" + script + "' >/dev/null 2>'" +
                      err + "'";
    auto t0 = bench::Clock::now();
    int rc = std::system(cmd.c_str());
    double s = bench::seconds_since(t0);
    if (rc != 0) throw std::runtime_error("psql failed: " + cmd);
    std::ifstream in(err);
    errors = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("ERROR:") != std::string::npos) ++errors;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Args cmd = bench::parse_args(argc, argv, "bench-replay");
    const int scale = cmd.scale, repeat = cmd.repeat;
    const std::string& dir = cmd.dir;
    int status = 0;
    cl::start(dir, true);
    try {
        const std::string prefix = "@@bench@@ ";
        {
            cl::createdb(dir, "seed");
            auto conn = db::Connection::open(cl::connstr(dir, "seed"));
            base::lay(*conn, {scale, false});
            native(*conn, "ANALYZE");
            std::printf("scale %d: %lld rows in the firm\n", scale, bench::count_rows(*conn));
            native(*conn, "ALTER SYSTEM SET log_line_prefix = '" + prefix + "'");
            native(*conn, "SELECT pg_reload_conf()");
        }
        cl::set_template(dir, "seed", true);
        // The capture: a run with the server logging what it receives (not timed, the log costs).
        cl::createdb(dir, "capture", "seed");
        {
            auto conn = db::Connection::open(cl::connstr(dir, "capture"));
            native(*conn, "ALTER DATABASE capture SET log_statement = 'all'");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::string log = cl::socket_dir(dir) + "/server.log";
        std::streamoff offset = std::filesystem::file_size(log);
        double capture_s = 0;
        int rc = bench::run_host(bench::host_args(dir, "capture", cmd.to), capture_s);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<std::string> sql = statements(log_entries(log, offset, prefix));
        {
            auto conn = db::Connection::open(cl::connstr(dir, "capture"));
            native(*conn, "ALTER DATABASE capture RESET log_statement");
        }
        int merged = 0;
        std::vector<std::string> floor = fills_as_one(sql, merged);
        std::string base_dir = std::filesystem::absolute(dir).string();
        write_script(base_dir + "/replay.sql", sql);
        write_script(base_dir + "/floor.sql", floor);

        // The timed runs, each on a fresh copy, back to back; the best of `repeat` (three) of each.
        double chain_s = 1e9, replay_s = 1e9, floor_s = 1e9;
        int replay_errors = 0, floor_errors = 0;
        for (int k = 0; k < repeat; ++k) {
            std::string n = std::to_string(k);
            for (const char* db : {"run", "replay", "floor"}) cl::createdb(dir, db + n, "seed");
            double t = 0;
            rc = std::max(rc, bench::run_host(bench::host_args(dir, "run" + n, cmd.to), t));
            chain_s = std::min(chain_s, t);
            replay_s = std::min(replay_s, replay(dir, "replay" + n, base_dir + "/replay.sql", replay_errors));
            floor_s = std::min(floor_s, replay(dir, "floor" + n, base_dir + "/floor.sql", floor_errors));
        }

        // The capture's ids are those the replays insert (a run of its own makes ids of its own).
        auto d_run = bench::digest(*db::Connection::open(cl::connstr(dir, "capture")));
        auto d_replay = bench::digest(*db::Connection::open(cl::connstr(dir, "replay0")));
        auto d_floor = bench::digest(*db::Connection::open(cl::connstr(dir, "floor0")));
        auto differ = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
            size_t n = 0;
            for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
                if (i >= a.size() || i >= b.size() || a[i] != b[i]) ++n;
            return n;
        };
        size_t diff_replay = differ(d_run, d_replay), diff_floor = differ(d_run, d_floor);

        size_t steps = 0;
        for (const auto& step : upgrade::registry())
            if (cmd.to.empty() || upgrade::version_number(step.version).value_or(0) <= upgrade::version_number(cmd.to).value_or(1000)) ++steps;
        std::printf("chain (db_upgrade, %zu steps): %.3f s, exit status %d, %zu statements\n", steps, chain_s, rc,
                    sql.size());
        std::printf("psql replay of its statements: %.3f s, %d errors; tables that end otherwise: %zu\n", replay_s,
                    replay_errors, diff_replay);
        std::printf("floor replay (%d fills made one statement): %.3f s, %d errors; tables that end otherwise: %zu\n",
                    merged, floor_s, floor_errors, diff_floor);
        std::printf("chain / replay: %.2f\nchain / floor:  %.2f\n", chain_s / replay_s, chain_s / floor_s);
        if (diff_replay || diff_floor) {
            for (size_t i = 0; i < d_run.size() && i < d_floor.size(); ++i) {
                bool in_replay = i >= d_replay.size() || d_run[i] != d_replay[i], in_floor = d_run[i] != d_floor[i];
                if (in_replay || in_floor)
                    std::printf("  differs: %s (%s)\n", d_run[i].substr(0, d_run[i].find(' ')).c_str(),
                                in_replay && in_floor ? "replay and floor" : in_replay ? "replay" : "floor");
            }
            status = 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "bench_replay: " << e.what() << "\n";
        status = 1;
    }
    cl::remove(dir);
    return status;
}
