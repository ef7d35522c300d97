// Sale postings per second and round trips per posting: sales of 10 lines posted to a journal that
// already holds many entries, on a private stand-in cluster in DIR, in a database the chain of steps
// made from the base schema (as the routines' tests run on).
//   bench_journal [DIR] [SALES] [EXISTING_ENTRIES]
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "bench/usage.h"
#include "platform/standin/tool/cluster.h"
#include "platform/ui/ui.h"
#include "toolkit/session.h"
#include "upgrade/journal/journal.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/journal/journal_fixture.h"
#include "upgrade/step/bench.h"

namespace {

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Runs one statement of the set-up and throws on a result of 0 or less, with the statement
// appended to the server's message. The native flag picks execute_native, which the seeding uses
// for statements in PostgreSQL's own syntax such as generate_series and the :: casts.
void must(db::Connection& c, const std::string& sql, bool native = false) {
    if ((native ? c.execute_native(sql) : c.execute(sql)) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
}

// Fills the database in dependency order: the template, the old entries and their rows, the sales,
// their lines, then the sales' totals. Later statements select the ids that earlier ones produced,
// so the order can't be changed freely.
void seed(db::Connection& c, int sales, int existing) {
    // The kind 'pard' has to be one that the sale posting accepts, or its template query returns
    // no lines. Of the three lines the second groups by account, so a sale over 500 and 5001
    // yields four rows, as many as a seeded old entry has.
    must(c, "INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav) VALUES ('PARD1', 'pard', 'Pardavimas')");
    must(c,
         "INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_eilnr, aopd_hiddet, aopd_grup, aopd_spl_id, aopd_suma1, aopd_suma2, "
         "aopd_pvm1, aopd_pvm2, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav, aopd_numeris) VALUES "
         "('PARD1', 1, 1, 1, NULL, 1, 0, 1, 0, 1, 2, 2, '', 1), ('PARD1', 2, 2, 1, NULL, 1, 1, 0, 0, 2, 1, 3, 'Pardavimas', 1), "
         "('PARD1', 3, 2, 0, '4492', 0, 0, 1, 1, 2, 1, 3, 'PVM', 1)");
    // The journal at scale: entries with four rows each, spread over six years.
    must(c,
         "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_ivede, bzh_idata, bzh_sys2015) SELECT g, DATE '2020-01-01' + (g % 2190), "
         "'old', now(), '_O' || lpad(g::text, 8, '0') FROM generate_series(1, " + std::to_string(existing) + ") g",
         true);
    // Each old entry balances: 121 debit against 80 + 20 + 21 credit.
    must(c,
         "INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_debetas, bzd_kreditas, bzd_tipas, bzd_eilnr) "
         "SELECT h.bzh_id, a.spl, a.d, a.k, 'PAR', a.n FROM bzurnalas_h h CROSS JOIN (VALUES ('241', 121.0, 0.0, 1), "
         "('500', 0.0, 80.0, 2), ('5001', 0.0, 20.0, 2), ('4492', 0.0, 21.0, 3)) a(spl, d, k, n)",
         true);
    // The totals 1000 and 1210 are placeholders that the update further down replaces. Dates run
    // from 1 to 20 March 2026, up to the day at which the session's clock is fixed.
    must(c,
         "INSERT INTO pardavimai_h (parh_nr, parh_serija, parh_sf_nr, parh_data, parh_data_dok, parh_kln_id, parh_aoph_id, "
         "parh_spl_id, parh_par_pard, parh_par_pardp) SELECT g::text, 'B', g::text, DATE '2026-03-01' + (g % 20), "
         "DATE '2026-03-01' + (g % 20), 'K1', 'PARD1', '241', 1000, 1210 FROM generate_series(1, " + std::to_string(sales) +
             ") g",
         true);
    must(c,
         "INSERT INTO pardavimai_d (pard_parh_id, pard_tipas, pard_spl_id, pard_parduota, pard_kursas, pard_pard, pard_pardp, "
         "pard_pvm) SELECT h.parh_id, CASE WHEN l % 3 = 0 THEN 2 ELSE 1 END, CASE WHEN l % 3 = 0 THEN '5001' ELSE '500' END, "
         "l, 1, 100.0 / l / 10 * l, 121.0 / l / 10 * l, 21 FROM pardavimai_h h CROSS JOIN generate_series(1, 10) l",
         true);
    // Takes the header totals from the stored lines, about 550 net and 665.5 gross, so that the
    // header row and the line rows of a posting speak of the same sums.
    must(c,
         "UPDATE pardavimai_h SET parh_par_pard = (SELECT SUM(pard_parduota * pard_pard) FROM pardavimai_d WHERE pard_parh_id = "
         "parh_id), parh_par_pardp = (SELECT SUM(pard_parduota * pard_pardp) FROM pardavimai_d WHERE pard_parh_id = parh_id)",
         true);
    // Refreshes the planner's statistics after the bulk load, so the timed statements aren't
    // planned on those of empty tables.
    must(c, "ANALYZE", true);
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_journal [DIR] [SALES] [EXISTING_ENTRIES]\n"
    "  SALES sales of 10 lines (default 1000) posted to and removed from a journal that already holds\n"
    "  EXISTING_ENTRIES entries (default 50000), on a private stand-in cluster in DIR (default\n"
    "  bench-journal-standin).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage)) return *stop;
    std::string dir = argc > 1 ? argv[1] : "bench-journal-standin";
    int sales = argc > 2 ? std::stoi(argv[2]) : 1000;
    int existing = argc > 3 ? std::stoi(argv[3]) : 50000;
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, "bench_journal");
        auto conn = db::Connection::open(standin::cluster::connstr(dir, "bench_journal"));
        base::lay(*conn, {});
        upgrade::testing::run_chain(*conn, 0, 1000);
        journal_test::lay(*conn);
        seed(*conn, sales, existing);
        ui::Recording rec;
        tk::Session s(conn.get(), rec, rec);
        s.system_user = "bench";
        // A fixed clock gives each posting the same date whenever the benchmark is run.
        s.clock = [] { return db::DateTime{{2026, 3, 20}, 10, 0, 0, 0}; };
        s.unique_id = tk::make_unique_id_source();

        // Indexed by sale id, with slot 0 unused. This counts on the ids of the fresh table
        // running from 1 to the number of sales, as the loop below does too.
        std::vector<db::Value> numbers(size_t(sales) + 1);
        // Posting comes first, because the removal needs the journal numbers it leaves behind.
        for (int mode : {1, 0}) {
            if (mode == 0) {  // the removal is given the entry number that the posting left on the sale
                std::vector<db::ResultSet> r;
                // Read before the round-trip counter and the clock are taken, so this query isn't
                // charged to the removals.
                if (conn->execute("SELECT parh_id, parh_bz_nr FROM pardavimai_h", {}, &r) <= 0)
                    throw std::runtime_error(conn->last_error());
                for (const db::Row& row : r.at(0).rows) numbers.at(size_t(row[0].integer())) = row[1];
            }
            long long trips = conn->round_trips();
            Clock::time_point t0 = Clock::now();
            int failed = 0;
            for (int id = 1; id <= sales; ++id) {
                // The posting takes the number by reference and may write the chosen one into it,
                // hence a fresh value for each sale.
                db::Value nr = mode == 1 ? db::Value(0) : numbers[size_t(id)];
                // A refusal is counted and the run goes on; the figure is printed beside the
                // speed, since refused sales would flatter it.
                if (!journal::pard_bzurnalas(s, id, mode, nr)) ++failed;
            }
            double secs = seconds_since(t0);
            std::printf("%s: %d sales of 10 lines in %.2f s: %.1f per second, %.1f round trips each, %d refused\n",
                        mode == 1 ? "posting" : "removal", sales, secs, sales / secs,
                        double(conn->round_trips() - trips) / sales, failed);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_journal: %s\n", e.what());
        status = 1;
    }
    // Reached after a caught failure as well, so the cluster is removed then too.
    standin::cluster::remove(dir);
    return status;
}
