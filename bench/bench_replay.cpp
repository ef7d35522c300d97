// The chain against three floors. db_upgrade runs every step on a copy of the seeded firm while the
// server logs what it receives (the capture). Then, each on a fresh copy and back to back, the best
// of three (--repeat) of:
//  - the chain itself (db_upgrade, its working folder laid as an installation's);
//  - the replay: psql sends the logged statements as they came, so the chain against it is what
//    the client adds (its own work and its round trips); the capture and the replays start from
//    one object id, so that the names SQL Server's rules build from ids (a default's) are alike;
//  - the set-based floor: the same statements, but every run of one statement sent over and over
//    with other values (a conversion row by row) made one: one INSERT of all the rows, one query
//    over all the values, and a run whose statements may write what a later one reads (an UPDATE,
//    a DELETE, a call) one block that the server runs at once; and each column addition with the
//    update that fills its nulls with the default made one statement: the floor of the chain's
//    conversions with no statement sent per row;
//  - the restore: the capture's end state (its tables, rows, indexes and keys) dumped and restored
//    into an empty database, every table loaded once and every index and key built once, the
//    stand-in's catalogue upkeep on: the physical floor of making that database.
// The replay and the floor are checked to end as the capture did (rows without date-time and
// identity values, columns, indexes, keys), the restore to hold the same rows. Prints each time and
// the chain's ratios to each.
//   bench_replay [--scale N] [--repeat N] [--to V] [DIR]   (--to: the steps up to V only)
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/chain_run.h"
#include "bench/usage.h"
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
// continue it (which the log indents by a tab).
std::vector<std::string> log_entries(const std::string& file, std::streamoff offset, const std::string& prefix) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(offset);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        else if (!out.empty()) out.back() += "\n" + (line.rfind('\t', 0) == 0 ? line.substr(1) : line);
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

// A logged statement: its text with $n markers, and the literals of its parameters by number.
struct Logged {
    std::string sql;
    std::map<int, std::string> params;
};

// The statement with its $n markers (outside quotes) replaced by `value(n)`.
template <class F>
std::string replaced(const std::string& sql, F value) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == '$' && i + 1 < sql.size() && isdigit((unsigned char)sql[i + 1])) {
            size_t j = i + 1;
            int n = 0;
            while (j < sql.size() && isdigit((unsigned char)sql[j])) n = n * 10 + (sql[j++] - '0');
            if (std::optional<std::string> v = value(n)) {
                out += *v;
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string bound(const Logged& s) {
    return replaced(s.sql, [&](int n) -> std::optional<std::string> {
        auto it = s.params.find(n);
        if (it == s.params.end()) return std::nullopt;
        return it->second;
    });
}

// The statements the server logged, in order.
std::vector<Logged> statements(const std::vector<std::string>& entries) {
    std::vector<Logged> out;
    const std::string stmt = "LOG:  statement: ", exec = "LOG:  execute ", detail = "DETAIL:  parameters: ";
    bool pending = false;  // the last statement waits for its parameters
    for (const std::string& e : entries) {
        if (e.rfind(detail, 0) == 0 && pending) {
            out.back().params = parameters(std::string_view(e).substr(detail.size()));
            pending = false;
        } else if (e.rfind(stmt, 0) == 0) {
            // The driver's DEALLOCATE at disconnect names statements that a replay never prepared.
            if (e.compare(stmt.size(), 10, "DEALLOCATE") != 0) out.push_back({e.substr(stmt.size()), {}});
            pending = false;
        } else if (e.rfind(exec, 0) == 0 && e.find(": DEALLOCATE") == std::string::npos) {
            size_t colon = e.find(": ", exec.size());
            out.push_back({e.substr(colon + 2), {}});
            pending = true;
        } else {
            pending = false;
        }
    }
    return out;
}

// --- The set-based floor ---------------------------------------------------------------------

// The position of the first keyword `word` outside quotes and parentheses at or after `from`; npos
// when there is none.
size_t top_level(const std::string& sql, const std::string& word, size_t from = 0) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = from; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (depth == 0 && (i == 0 || !isalnum((unsigned char)sql[i - 1])) &&
                 strncasecmp(sql.c_str() + i, word.c_str(), word.size()) == 0 &&
                 (i + word.size() >= sql.size() || !isalnum((unsigned char)sql[i + word.size()]) ))
            return i;
    }
    return std::string::npos;
}

bool starts(const std::string& sql, const char* word) {
    size_t b = sql.find_first_not_of(" \t\r\n");
    return b != std::string::npos && strncasecmp(sql.c_str() + b, word, strlen(word)) == 0;
}

// The types the server gives a statement's parameters, as it prepares it on a database of the
// end state (where the statement still applies); empty when it cannot.
std::vector<std::string> parameter_types(db::Connection& conn, const std::string& sql) {
    std::vector<std::string> out;
    if (conn.execute_native("PREPARE floor_probe AS " + sql) <= 0) return out;
    std::vector<db::ResultSet> r;
    if (conn.execute_native("SELECT unnest(parameter_types)::text FROM pg_prepared_statements WHERE name = 'floor_probe'",
                            {}, &r) > 0 && !r.empty())
        for (const db::Row& row : r[0].rows) out.push_back(row[0].text());
    conn.execute_native("DEALLOCATE floor_probe");
    return out;
}

// One statement for a run of one statement with other values: an INSERT of all their rows, or a
// query over all of them (the values take the types the server gave the statement's parameters,
// `types`, so that they compare as the parameters did). Empty where one statement could end
// otherwise than the run: a call, and an UPDATE or DELETE, whose rows one statement of the run may
// write for a later one to read or write again; such a run is sent as one block, its statements
// one by one.
std::string over_values(const std::vector<const Logged*>& run, const std::vector<std::string>& types) {
    const std::string& sql = run[0]->sql;
    int last = 0;
    for (const Logged* s : run)
        if (!s->params.empty()) last = std::max(last, s->params.rbegin()->first);
    if (last == 0 || (!starts(sql, "INSERT") && types.size() != size_t(last))) return {};
    std::string values = "(VALUES ", names;
    for (size_t r = 0; r < run.size(); ++r) {
        values += r ? ", (" : "(";
        for (int n = 1; n <= last; ++n) {
            auto it = run[r]->params.find(n);
            values += (n > 1 ? ", " : "") + (it == run[r]->params.end() ? std::string("NULL") : it->second);
            if (r == 0 && size_t(n) <= types.size()) values += "::" + types[size_t(n) - 1];
        }
        values += ")";
    }
    for (int n = 1; n <= last; ++n) names += (n > 1 ? ", p" : "p") + std::to_string(n);
    values += ") AS floor_v(" + names + ")";
    std::string each = replaced(sql, [](int n) -> std::optional<std::string> { return "floor_v.p" + std::to_string(n); });
    if (starts(sql, "INSERT")) {
        // INSERT INTO t (..) VALUES (..): all the runs' rows in one list.
        if (top_level(sql, "VALUES") == std::string::npos || top_level(sql, "SELECT") != std::string::npos) return {};
        std::string head, rows;
        for (size_t r = 0; r < run.size(); ++r) {
            std::string one = bound(*run[r]);
            size_t v = top_level(one, "VALUES"), open = one.find('(', v), close = std::string::npos;
            int depth = 0;
            bool quoted = false;
            for (size_t i = open; open != std::string::npos && i < one.size(); ++i) {
                if (one[i] == '\'') quoted = !quoted;
                if (quoted) continue;
                if (one[i] == '(') ++depth;
                else if (one[i] == ')' && --depth == 0) { close = i; break; }
            }
            if (close == std::string::npos || one.find_first_not_of(" \t\r\n;", close + 1) != std::string::npos) return {};
            if (r == 0) head = one.substr(0, open);
            rows += (r ? ", " : "") + one.substr(open, close + 1 - open);
        }
        return head + rows;
    }
    if (starts(sql, "SELECT")) return "PERFORM count(*) FROM " + values + " CROSS JOIN LATERAL (" + each + ") floor_q";
    return {};
}

// A statement as a PL/pgSQL statement of the floor's block, keeping its own outcome (a failure
// undoes it alone, as in the replay).
std::string alone(const std::string& sql) {
    std::string s = sql;
    while (!s.empty() && (s.back() == ';' || isspace((unsigned char)s.back()))) s.pop_back();
    if (starts(s, "SELECT")) s = "PERFORM " + s.substr(s.find_first_not_of(" \t\r\n") + 6);
    // The statement's last line may be a comment: what follows it starts a line of its own.
    return "BEGIN " + s + "\n; EXCEPTION WHEN OTHERS THEN NULL; END;\n";
}

// The replay's statements with every run of one statement with other values made one block that
// the server runs at once: the set-based statement, or, where there is none or it fails, the run's
// statements one by one each with its own outcome.
std::vector<std::string> set_based(const std::vector<Logged>& in, db::Connection& end_state, int& runs, size_t& folded) {
    std::vector<std::string> out;
    runs = 0;
    folded = 0;
    for (size_t i = 0; i < in.size();) {
        size_t j = i + 1;
        while (j < in.size() && !in[i].params.empty() && in[j].sql == in[i].sql && !starts(in[i].sql, "DO")) ++j;
        if (j - i < 2) {
            out.push_back(bound(in[i++]));
            continue;
        }
        std::vector<const Logged*> run;
        for (size_t k = i; k < j; ++k) run.push_back(&in[k]);
        std::string body;
        for (const Logged* s : run) body += alone(bound(*s));
        std::string one = over_values(run, parameter_types(end_state, run[0]->sql));
        std::string block = one.empty() ? "DO $floor$ BEGIN\n" + body + "END $floor$"
                                        : "DO $floor$ BEGIN\n" + one + "\n;\nEXCEPTION WHEN OTHERS THEN\n" + body +
                                              "END $floor$";
        out.push_back(block);
        ++runs;
        folded += run.size();
        i = j;
    }
    return out;
}

// A column addition with a default for the existing rows in one statement where the log holds "ADD
// COLUMN c ...", "ALTER COLUMN c SET DEFAULT d" and the update that sets c to d where it is null.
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

// A PostgreSQL client program of the cluster on a database; gives the seconds it took, counting the
// lines of its standard error that report an error. Throws when the program cannot run.
double client(const std::string& dir, const std::string& program, const std::string& args, int& errors) {
    std::string err = std::filesystem::absolute(dir).string() + "/" + program + ".err";
    std::string cmd = "/usr/lib/postgresql/15/bin/" + program + " -h '" + cl::socket_dir(dir) + "' -p " +
                      std::to_string(cl::port()) + " -U postgres " + args + " >/dev/null 2>'" + err + "'";
    auto t0 = bench::Clock::now();
    int rc = std::system(cmd.c_str());
    double s = bench::seconds_since(t0);
    std::ifstream in(err);
    errors = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("ERROR:") != std::string::npos || line.find("error:") != std::string::npos) ++errors;
    if (rc != 0 && program == "psql") throw std::runtime_error(program + " failed: " + cmd);
    return s;
}

double replay(const std::string& dir, const std::string& db, const std::string& script, int& errors) {
    return client(dir, "psql", "-X -q -d " + db + " -f '" + script + "'", errors);
}

size_t differ(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t n = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) ++n;
    return n;
}

// The rows part of each table's digest, by table.
std::map<std::string, std::string> rows_of(const std::vector<std::string>& digest) {
    std::map<std::string, std::string> out;
    for (const std::string& d : digest) {
        size_t rows = d.find(" rows ");
        if (d.rfind("routine ", 0) == 0 || d.rfind("view ", 0) == 0 || rows == std::string::npos) continue;
        out[d.substr(0, d.find(' '))] = d.substr(rows + 6, 32);
    }
    return out;
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_replay [--scale N] [--repeat N] [--to V] [DIR]\n"
    "  The chain on the demo firm at scale N (default 1) against a psql replay of the statements it\n"
    "  sent, and against the same replay with each column addition and its fill made one statement;\n"
    "  the best of N runs (default 3) of each; --to V runs the steps up to V only. The cluster is made\n"
    "  in DIR (default bench-replay).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {}, {"--scale", "--slow", "--to", "--repeat"})) return *stop;
    const bench::Args cmd = bench::parse_args(argc, argv, "bench-replay");
    const int scale = cmd.scale, repeat = cmd.repeat;
    const std::string& dir = cmd.dir;
    int status = 0;
    cl::start(dir, true);
    try {
        const std::string prefix = "@@bench@@ ";
        const size_t due = bench::steps_due(cmd.to);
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
        // The capture and the replays start from one object id, so that the replays make the
        // capture's objects under its ids and the names that SQL Server's rules build from them.
        const unsigned long long first_oid = cl::next_oid(dir);
        cl::restart_at_oid(dir, first_oid);
        std::string log = cl::socket_dir(dir) + "/server.log";
        std::streamoff offset = std::filesystem::file_size(log);
        double capture_s = 0;
        int rc = bench::run_host(bench::host_args(dir, "capture", cmd.to), capture_s);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::vector<Logged> logged = statements(log_entries(log, offset, prefix));
        bool whole = true;
        {
            auto conn = db::Connection::open(cl::connstr(dir, "capture"));
            native(*conn, "ALTER DATABASE capture RESET log_statement");
            whole = bench::report_run(*conn, 0, bench::kLastRun, due, "capture");
        }
        std::vector<std::string> sql;
        for (const Logged& s : logged) sql.push_back(bound(s));
        int runs = 0, merged = 0;
        size_t folded = 0;
        std::vector<std::string> floor;
        {
            auto conn = db::Connection::open(cl::connstr(dir, "capture"));
            floor = fills_as_one(set_based(logged, *conn, runs, folded), merged);
        }
        std::string base_dir = std::filesystem::absolute(dir).string();
        write_script(base_dir + "/replay.sql", sql);
        write_script(base_dir + "/floor.sql", floor);
        // The end state, dumped once: the firm's schema (the stand-in's own is in every database).
        int dump_errors = 0;
        client(dir, "pg_dump", "-Fc -n public -f '" + base_dir + "/end_state.dump' capture", dump_errors);
        // Without what every database of the stand-in has already: the schema and the operators
        // the stand-in lays into it.
        {
            std::string list = base_dir + "/end_state.list";
            std::string lister = "/usr/lib/postgresql/15/bin/pg_restore -l '" + base_dir + "/end_state.dump' > '" + list + "'";
            if (std::system(lister.c_str()) != 0) throw std::runtime_error("cannot list the dump: " + lister);
            std::ifstream in(list);
            std::ofstream out(list + ".firm");
            for (std::string line; std::getline(in, line);)
                if (line.find(" OPERATOR public ") == std::string::npos && line.find(" SCHEMA - public ") == std::string::npos)
                    out << line << "\n";
        }

        // The timed runs, each on a fresh copy, back to back; the best of `repeat` (three) of each.
        double chain_s = 1e9, replay_s = 1e9, floor_s = 1e9, restore_s = 1e9;
        int replay_errors = 0, floor_errors = 0, restore_errors = 0;
        for (int k = 0; k < repeat; ++k) {
            std::string n = std::to_string(k);
            for (const char* db : {"run", "replay", "floor"}) cl::createdb(dir, db + n, "seed");
            cl::createdb(dir, "restore" + n);
            double t = 0;
            rc = std::max(rc, bench::run_host(bench::host_args(dir, "run" + n, cmd.to), t));
            whole = bench::report_run(*db::Connection::open(cl::connstr(dir, "run" + n)), 0, bench::kLastRun, due,
                                      ("timed " + n).c_str()) && whole;
            chain_s = std::min(chain_s, t);
            cl::restart_at_oid(dir, first_oid);
            replay_s = std::min(replay_s, replay(dir, "replay" + n, base_dir + "/replay.sql", replay_errors));
            cl::restart_at_oid(dir, first_oid);
            floor_s = std::min(floor_s, replay(dir, "floor" + n, base_dir + "/floor.sql", floor_errors));
            restore_s = std::min(restore_s, client(dir, "pg_restore", "--no-owner -L '" + base_dir + "/end_state.list.firm' -d restore" +
                                                                            n + " '" + base_dir + "/end_state.dump'",
                                                   restore_errors));
        }

        // The capture's ids are those the replays insert (a run of its own makes ids of its own).
        auto d_run = bench::digest(*db::Connection::open(cl::connstr(dir, "capture")));
        auto d_replay = bench::digest(*db::Connection::open(cl::connstr(dir, "replay0")));
        auto d_floor = bench::digest(*db::Connection::open(cl::connstr(dir, "floor0")));
        auto r_run = rows_of(d_run), r_restore = rows_of(bench::digest(*db::Connection::open(cl::connstr(dir, "restore0"))));
        size_t diff_replay = differ(d_run, d_replay), diff_floor = differ(d_run, d_floor), diff_restore = 0;
        for (const auto& [table, rows] : r_run)
            if (table != "db_upgrade_runs" && (!r_restore.count(table) || r_restore[table] != rows)) ++diff_restore;

        std::printf("chain (db_upgrade, %zu steps): %.3f s, exit status %d, %zu statements\n", due, chain_s, rc,
                    sql.size());
        std::printf("replay of its statements (psql): %.3f s, %d errors; tables that end otherwise: %zu\n", replay_s,
                    replay_errors, diff_replay);
        std::printf("set-based floor (%d runs of %zu statements made one each, %d fills made one statement): %.3f s, "
                    "%d errors; tables that end otherwise: %zu\n",
                    runs, folded, merged, floor_s, floor_errors, diff_floor);
        std::printf("restore of the end state: %.3f s, %d errors; tables whose rows differ: %zu\n", restore_s,
                    restore_errors, diff_restore);
        std::printf("chain / replay:  %.2f\nchain / floor:   %.2f\nchain / restore: %.2f\n", chain_s / replay_s,
                    chain_s / floor_s, chain_s / restore_s);
        if (diff_replay || diff_floor || diff_restore) {
            for (size_t i = 0; i < d_run.size() && i < d_floor.size() && i < d_replay.size(); ++i) {
                bool in_replay = d_run[i] != d_replay[i], in_floor = d_run[i] != d_floor[i];
                if (in_replay || in_floor)
                    std::printf("  differs: %s (%s)\n", d_run[i].substr(0, d_run[i].find(' ')).c_str(),
                                in_replay && in_floor ? "replay and floor" : in_replay ? "replay" : "floor");
            }
            for (const auto& [table, rows] : r_run)
                if (table != "db_upgrade_runs" && (!r_restore.count(table) || r_restore[table] != rows))
                    std::printf("  rows differ after the restore: %s\n", table.c_str());
            status = 1;
        }
        if (!whole) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "bench_replay: " << e.what() << "\n";
        status = 1;
    }
    cl::remove(dir);
    return status;
}
