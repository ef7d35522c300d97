// Time per catalogue probe on the stand-in: the base schema on a fresh database, then each query
// that the toolkit's probes send, repeated. With --answers it prints what every probe answers for
// names that exist and names that do not, so that a change to the catalogue views can be checked
// to leave the answers as they were (run before and after, compare the outputs). Without it, it
// first times the first run of each probe in a new session.
//
//   bench_probes [DIR] [--answers] [--repeat N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "bench/usage.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"

namespace {

using Clock = std::chrono::steady_clock;

// The query texts as the toolkit sends them (toolkit/probes.cpp).
struct Probe {
    const char* name;
    const char* sql;
    std::vector<const char*> keys;  // parameter names, in the order of each argument list
    std::vector<std::vector<const char*>> args;  // the first list is timed; all are answered
};

const std::vector<Probe>& probes() {
    static const std::vector<Probe> list = {
        {"lentele",
         "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME = ?t",
         {"t"},
         {{"prekes"}, {"PREKES"}, {"nera"}}},
        {"laukas", "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
         {"t", "c"},
         {{"prekes", "pre_pav"}, {"Prekes", "PRE_PGR_ID"}, {"prekes", "nera"}, {"nera", "pre_pav"}}},
        {"lauko_tipas",
         "SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
         "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
         {"t", "c"},
         {{"prekes", "pre_kaina_a"}, {"prekes", "pre_pav"}, {"prekes", "pre_tipas"}, {"pgrupes", "pgr_idata"},
          {"prekes", "nera"}}},
        {"indeksas", "SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i",
         {"t", "i"},
         {{"prekes", "pre_pav"}, {"prekes", "PRE_ID"}, {"likuciai", "ix_lik_kaina_a"}, {"prekes", "nera"},
          {"nera", "pre_pav"}}},
        {"indeksas_c", "SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i AND i.indid = 1",
         {"t", "i"},
         {{"prekes", "pre_id"}, {"prekes", "pre_pav"}}},
        {"indeksas_nc", "SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i AND i.indid > 1",
         {"t", "i"},
         {{"prekes", "pre_pav"}, {"prekes", "pre_id"}}},
        {"indeksaspk",
         "SELECT name FROM sysobjects WHERE id = OBJECT_ID(?k) AND xtype = 'PK' AND parent_obj = OBJECT_ID(?t)",
         {"k", "t"},
         {{"pre_id", "prekes"}, {"PRE_ID", "pgrupes"}, {"FK_prekes_pgrupes", "prekes"}, {"nera", "prekes"}}},
        {"pk", "SELECT name FROM sysobjects WHERE xtype = 'PK' AND name = ?k",
         {"k"},
         {{"pre_id"}, {"Pgr_Id"}, {"FK_prekes_pgrupes"}, {"nera"}}},
        {"forenkey",
         "SELECT r.TABLE_NAME, r.COLUMN_NAME "
         "FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u "
         "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME "
         "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE r ON r.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME "
         "WHERE u.TABLE_NAME = ?t AND u.COLUMN_NAME = ?c",
         {"t", "c"},
         {{"prekes", "pre_pgr_id"}, {"KLIENTAI", "kln_kgr_id"}, {"prekes", "pre_pav"}, {"prekes", "pre_id"}}},
        {"forenkey1", "SELECT CONSTRAINT_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = ?k",
         {"k"},
         {{"FK_prekes_pgrupes"}, {"pre_id"}, {"nera"}}},
        {"fk", "SELECT name FROM sysobjects WHERE name = ?n",
         {"n"},
         {{"FK_prekes_pgrupes"}, {"prekes"}, {"pre_id"}, {"nera"}}},
        {"df",
         "SELECT d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.id = "
         "(SELECT c.cdefault FROM syscolumns c WHERE c.id = OBJECT_ID(?t) AND c.name = ?c)",
         {"t", "c"},
         {{"prekes", "pre_pav"}, {"PREKES", "pre_kaina_a"}, {"prekes", "pre_id"}, {"prekes", "nera"}}},
        {"fk1",
         "SELECT o.name FROM sysconstraints k "
         "JOIN sysobjects o ON o.id = k.constid AND o.parent_obj = k.id "
         "JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid "
         "WHERE k.id = OBJECT_ID(?t) AND c.name = ?c",
         {"t", "c"},
         {{"prekes", "pre_pgr_id"}, {"prekes", "pre_id"}, {"prekes", "pre_pav"}, {"prekes", "nera"}}},
    };
    return list;
}

db::Params params_of(const Probe& p, const std::vector<const char*>& args) {
    db::Params params;
    for (size_t i = 0; i < p.keys.size(); ++i) params.push_back({p.keys[i], std::string(args[i])});
    return params;
}

void must(db::Connection& conn, int rc, const std::string& what) {
    if (rc <= 0) throw std::runtime_error(what + ": " + conn.last_error());
}

std::string rows_text(const std::vector<db::ResultSet>& results) {
    std::string out;
    for (const db::ResultSet& r : results)
        for (const db::Row& row : r.rows) {
            out += "  [";
            for (size_t i = 0; i < row.size(); ++i) out += (i ? "|" : "") + (row[i].is_null() ? "NULL" : row[i].text());
            out += "]";
        }
    return out.empty() ? "  (no rows)" : out;
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_probes [DIR] [--answers] [--repeat N]\n"
    "  Each schema probe's time through the client, the probes taken in turn round after round (N\n"
    "  rounds, default 500), beside the round trip of a query that reads nothing; --answers prints\n"
    "  what each probe answers instead. The cluster is made in DIR (default bench-probes).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {"--answers"}, {"--repeat"})) return *stop;
    std::string dir = "bench-probes";
    bool answers = false;
    int repeat = 500;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--answers") == 0)
            answers = true;
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else
            dir = argv[i];
    }
    const std::string dbname = "probes";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, dbname);
        auto conn = db::Connection::open(standin::cluster::connstr(dir, dbname));
        base::lay(*conn, base::Options{});
        must(*conn, conn->execute_native("ANALYZE"), "analyze");
        if (!answers) {
            // A session's first probes: the server loads its caches, the collations and the
            // compat functions on first use, and each query is planned.
            auto fresh = db::Connection::open(standin::cluster::connstr(dir, dbname));
            double first = 0, all = 0;
            for (const Probe& p : probes()) {
                std::vector<db::ResultSet> r;
                auto t0 = Clock::now();
                must(*fresh, fresh->execute(p.sql, params_of(p, p.args.front()), &r), p.name);
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (all == 0) first = ms;
                all += ms;
            }
            std::printf("%-12s %7.3f ms  (the first of each probe together %7.3f ms)\n", "first probe", first, all);
        }
        if (answers) {
            for (const Probe& p : probes())
                for (const auto& args : p.args) {
                    std::vector<db::ResultSet> r;
                    must(*conn, conn->execute(p.sql, params_of(p, args), &r), p.name);
                    std::string shown;
                    for (const char* a : args) shown += std::string(shown.empty() ? "" : ", ") + a;
                    std::printf("%-12s (%s):%s\n", p.name, shown.c_str(), rows_text(r).c_str());
                }
        } else {
            // Round after round of every probe once, so that a slow spell of the machine weighs
            // on every probe alike instead of on whichever was being timed then.
            // The last row of each round is a query that reads nothing: the round trip itself, by
            // which the figures can be read against the state of the machine.
            std::vector<Probe> list = probes();
            list.push_back({"round trip", "SELECT 1", {}, {{}}});
            std::vector<db::Params> params;
            for (const Probe& p : list) params.push_back(params_of(p, p.args.front()));
            std::vector<std::vector<double>> times(list.size());
            for (int i = 0; i < repeat; ++i)
                for (size_t k = 0; k < list.size(); ++k) {
                    std::vector<db::ResultSet> r;
                    auto t0 = Clock::now();
                    must(*conn, conn->execute(list[k].sql, params[k], &r), list[k].name);
                    times[k].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                }
            for (size_t k = 0; k < list.size(); ++k) {
                std::vector<double>& t = times[k];
                std::sort(t.begin(), t.end());
                double sum = 0;
                for (double x : t) sum += x;
                std::printf("%-12s mean %7.3f ms  median %7.3f ms  p90 %7.3f ms\n", list[k].name, sum / repeat,
                            t[t.size() / 2], t[t.size() * 9 / 10]);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "bench_probes: " << e.what() << "\n";
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
