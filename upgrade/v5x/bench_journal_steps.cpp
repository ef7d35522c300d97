// The journal steps 5.31 to 5.39 on the demo firm with an old journal of many rows: the chain before
// 5.31 as this build has it, the document keys made integers as the key conversion of 4.75 to 4.81
// makes them, then old-journal rows of sales (one in a hundred entries a summary of three sales),
// payments, numbers of two customers and numbers that are no whole numbers, with their documents;
// the posting routines given the columns of later versions, so that the summary sales are posted
// again. Prints each step's time, then 5.35 once more, and what the conversion left.
//   bench_journal_steps [--rows N] [DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/usage.h"
#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/registry.h"
#include "upgrade/v5x/journal_bridge.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_journal_steps [--rows N] [DIR]\n"
    "  The journal steps 5.31 to 5.39 on the demo firm with about N old-journal rows (default 100000),\n"
    "  on a private stand-in cluster in DIR (default bench-journal-steps); prints each step's time.\n";

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void native(db::Connection& c, const std::string& sql) {
    if (c.execute_native(sql) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
}

std::string value(db::Connection& c, const std::string& sql) {
    std::vector<db::ResultSet> out;
    if (c.execute(sql, {}, &out) <= 0 || out.empty() || out[0].empty()) throw std::runtime_error(c.last_error() + "\n" + sql);
    return out[0].rows[0][0].text();
}

// About `rows` old-journal rows in entries of 2.8 rows on average, each entry numbered 700000 + e,
// with the documents they were posted from.
void seed(db::Connection& c, long long rows) {
    const std::string entries = std::to_string(rows * 10 / 28);
    // e % 100 = 0: a summary of three sales of one customer; e % 10 in 1, 2: a payment; 3: a number
    // of two customers and a row without one; 4: a number that is no whole number; else a sale.
    const std::string series = "FROM generate_series(1, " + entries + ") e JOIN (SELECT kln_id, row_number() OVER (ORDER BY kln_id) "
                               "- 1 AS k FROM klientai) c ON c.k = e % (SELECT count(*) FROM klientai) ";
    const std::string day = "DATE '2016-01-01' + (e % 600)";
    native(c, "INSERT INTO pardavimai_h (parh_nr, parh_data, parh_data_dok, parh_kln_id, parh_bz_nr, parh_par_pard, parh_par_pardp, "
              "parh_spl_id, parh_patvirtinta, parh_aoph_id) SELECT 'B' || e || '-' || s, " + day + ", " + day + ", c.kln_id, "
              "(700000 + e)::text, 100, 121, '241', 1, 'B535' " + series + "CROSS JOIN generate_series(1, 3) s "
              "WHERE (e % 100 = 0 OR s = 1) AND e % 10 NOT IN (1, 2, 3, 4)");
    native(c, "INSERT INTO mokejimai_h (mokh_nr, mokh_data, mokh_kln_id, mokh_bz_nr, mokh_pajamos, mokh_spl_id) SELECT 'B' || e, " +
              day + ", c.kln_id, (700000 + e)::text, 121, '271' " + series + "WHERE e % 10 IN (1, 2)");
    // The sale rows: three for each sale of the entry.
    native(c, "INSERT INTO bzurnalas (bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_kln_id, bz_tipas, bz_ivede, "
              "bz_idata) SELECT (700000 + e)::text, " + day + ", "
              "(ARRAY['241', '500', '4492'])[r + 1], CASE r WHEN 0 THEN 121 ELSE 0 END, (ARRAY[0, 100, 21])[r + 1], "
              "CASE r WHEN 0 THEN c.kln_id END, 'PAR', 'jolanta', " + day + " " + series +
              "CROSS JOIN generate_series(0, 2) s CROSS JOIN generate_series(0, 2) r WHERE (e % 100 = 0 OR s = 0) AND "
              "e % 10 NOT IN (1, 2, 3, 4)");
    native(c, "INSERT INTO bzurnalas (bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_kln_id, bz_tipas, bz_ivede, "
              "bz_idata) SELECT CASE WHEN e % 10 = 4 THEN 'X' ELSE '' END || "
              "(700000 + e)::text, " + day + ", CASE WHEN r = 0 THEN '271' WHEN r = 1 THEN '241' ELSE '500' END, "
              "CASE WHEN r = 0 THEN 121 ELSE 0 END, CASE WHEN r = 0 THEN 0 WHEN e % 10 = 3 THEN 60.5 ELSE 121 END, "
              "CASE WHEN e % 10 = 3 AND r = 1 THEN (SELECT min(kln_id) FROM klientai) WHEN r < 2 THEN c.kln_id END, "
              "CASE WHEN e % 10 IN (1, 2) THEN 'MOK' END, 'jolanta', " + day + " " + series +
              "CROSS JOIN generate_series(0, 2) r WHERE e % 10 IN (1, 2, 3, 4) AND (r < 2 OR e % 10 = 3)");
    // The summary sales' template: their three rows from the header.
    native(c, "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('B535', 'pard', 'Suminis')");
    native(c, "UPDATE para SET para_104 = 3");
    native(c, "INSERT INTO periodai (per_nuo, per_iki, per_uzdarytas) VALUES ('2016-01-01', '2017-12-31', 0)");
    native(c, "ANALYZE");
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (auto stop = bench::usage_only(argc, argv, kUsage, {}, {"--rows"})) return *stop;
    long long rows = 100000;
    std::string dir = "bench-journal-steps";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rows" && i + 1 < argc) rows = std::atoll(argv[++i]);
        else dir = a;
    }
    standin::cluster::start(dir, true);
    int status = 0;
    try {
        standin::cluster::createdb(dir, "journal");
        auto conn = db::Connection::open(standin::cluster::connstr(dir, "journal"));
        base::lay(*conn, {1, false});
        auto t0 = Clock::now();
        upgrade::testing::run_chain(*conn, 0, 531);
        std::printf("chain before 5.31: %.1f s\n", seconds_since(t0));
        t0 = Clock::now();
        seed(*conn, rows);
        std::printf("old journal: %s rows seeded in %.1f s\n", value(*conn, "SELECT COUNT(*) FROM bzurnalas").c_str(),
                    seconds_since(t0));
        for (const char* v : {"5.31", "5.32", "5.33", "5.34", "5.35", "5.36", "5.37", "5.38", "5.39"}) {
            if (std::string(v) == "5.35") {
                // The journal's tables first (from a run that finds no old number it takes), so that the
                // routines can be given what they write before the conversion and the re-posting.
                native(*conn, "UPDATE bzurnalas SET bz_nr = 'Z' || bz_nr");
                upgrade::journal_bridge::run_steps(*conn, {"5.35"});
                native(*conn, "UPDATE bzurnalas SET bz_nr = substr(bz_nr, 2)");
                // A first run finds no history triggers on the journal's tables: they come at its end.
                for (const char* tr : {"tr_bzh_istorija ON bzurnalas_h", "tr_bzh_istorija_del ON bzurnalas_h",
                                       "tr_bzd_istorija ON bzurnalas_d", "tr_bzd_istorija_del ON bzurnalas_d"})
                    native(*conn, std::string("DROP TRIGGER IF EXISTS ") + tr);
                upgrade::journal_bridge::later_journal_columns(*conn);
                native(*conn, "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_eilnr, aopd_hiddet, aopd_grup, aopd_spl_id, "
                              "aopd_suma1, aopd_pvm1, aopd_teig_debkre, aopd_neig_debkre) VALUES "
                              "('B535', 1, 1, 1, NULL, 1, 1, 1, 2), ('B535', 2, 1, 0, '500', 1, 0, 2, 1), "
                              "('B535', 3, 1, 0, '4492', 0, 1, 2, 1)");
            }
            t0 = Clock::now();
            upgrade::journal_bridge::run_steps(*conn, {v});
            std::printf("step %s: %.2f s\n", v, seconds_since(t0));
            if (std::string(v) == "5.35") {
                std::printf("  converted rows: %s of %s; entries: %s; summary sales posted again: %s\n",
                            value(*conn, "SELECT COUNT(*) FROM bzurnalas_d d JOIN bzurnalas b ON "
                                         "LTRIM(RTRIM(CAST(b.bz_id AS varchar(10)))) = d.bzd_sys2015").c_str(),
                            value(*conn, "SELECT COUNT(*) FROM bzurnalas").c_str(),
                            value(*conn, "SELECT COUNT(*) FROM bzurnalas_h").c_str(),
                            value(*conn, "SELECT COUNT(DISTINCT bzd_parh_id) FROM bzurnalas_d WHERE bzd_sys2015 LIKE '[_]%'").c_str());
                t0 = Clock::now();
                upgrade::journal_bridge::run_steps(*conn, {"5.35"});
                std::printf("step 5.35 again: %.2f s (rows: %s)\n", seconds_since(t0),
                            value(*conn, "SELECT COUNT(*) FROM bzurnalas_d").c_str());
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_journal_steps: %s\n", e.what());
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
