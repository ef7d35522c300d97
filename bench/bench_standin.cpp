// Statements per second of guarded column additions on the stand-in (probe, ALTER, UPDATE), and
// what the statement translation costs per statement against the round trip to the server.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

#include "platform/db/connection.h"
#include "bench/usage.h"
#include "platform/standin/tool/cluster.h"
#include "platform/standin/translate.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never goes back, so a change of the system time during a run can't distort an
// interval.
double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

constexpr int kTables = 20;
constexpr int kColumnsPerTable = 50;  // 1,000 additions in all
constexpr int kRowsPerTable = 100;

std::string table(int t) { return "bench_t" + std::to_string(t); }
std::string column(int c) { return "bench_c" + std::to_string(c); }

// ?t and ?c are named parameters, bound anew for each table and column, so the probe's text stays
// the same throughout.
const char* kProbe = "SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c";
std::string alter(int t, int c) { return "ALTER TABLE " + table(t) + " ADD " + column(c) + " numeric(12,3) NULL DEFAULT 0"; }
// The added column allows NULL, so the WHERE limits the write to rows that hold no value yet.
std::string update(int t, int c) { return "UPDATE " + table(t) + " SET " + column(c) + " = 0 WHERE " + column(c) + " IS NULL"; }

// A result of zero counts as a failure just like a negative one. The error text is read from the
// connection, so call this right after the statement it checks.
void must(db::Connection& conn, int rc, const std::string& what) {
    if (rc <= 0) throw std::runtime_error(what + ": " + conn.last_error());
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_standin [DIR]\n"
    "  1,000 guarded column additions on a fresh stand-in cluster in DIR (default bench-standin), and\n"
    "  what the statement translation costs per statement against the round trip.\n";

int main(int argc, char** argv) {
    // A value here ends the program before any cluster is started.
    if (auto stop = bench::usage_only(argc, argv, kUsage)) return *stop;
    std::string dir = argc > 1 ? argv[1] : "bench-standin";
    const std::string dbname = "bench";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        standin::cluster::createdb(dir, dbname);
        auto conn = db::Connection::open(standin::cluster::connstr(dir, dbname));
        for (int t = 0; t < kTables; ++t) {
            must(*conn, conn->execute("CREATE TABLE " + table(t) + " (id int NOT NULL)"), "create");
            // generate_series is PostgreSQL's own, so this goes through execute_native. Each table
            // gets the ids 1 to 100.
            must(*conn, conn->execute_native("INSERT INTO " + table(t) + " SELECT g FROM generate_series(1, " +
                                             std::to_string(kRowsPerTable) + ") g"),
                 "fill");
        }
        // Read after the tables are created and filled, so the difference taken later covers the
        // measured loop alone.
        long long trips0 = conn->round_trips();
        int statements = 0;
        auto t0 = Clock::now();
        for (int t = 0; t < kTables; ++t)
            for (int c = 0; c < kColumnsPerTable; ++c) {
                std::vector<db::ResultSet> r;
                must(*conn, conn->execute(kProbe, {{"t", table(t)}, {"c", column(c)}}, &r), "probe");
                ++statements;
                // A column already there costs one statement instead of three. Here each table and
                // column pair comes up once in a new database, so the full run counts 3 x 1,000 =
                // 3,000 statements.
                if (!r.empty() && !r[0].empty()) continue;
                must(*conn, conn->execute(alter(t, c)), "alter");
                must(*conn, conn->execute(update(t, c)), "update");
                statements += 2;
            }
        double total = seconds_since(t0);
        long long trips = conn->round_trips() - trips0;

        // The translation alone, on the same statement texts.
        int translated = 0;
        auto t1 = Clock::now();
        for (int rep = 0; rep < 5; ++rep)
            for (int t = 0; t < kTables; ++t)
                for (int c = 0; c < kColumnsPerTable; ++c) {
                    // Summing the sizes puts every result to use, so the calls can't be dropped as
                    // dead code.
                    translated += int(standin::translate(kProbe).size());
                    translated += int(standin::translate(alter(t, c)).size());
                    translated += int(standin::translate(update(t, c)).size());
                }
        // Five passes over 1,000 pairs with three texts each make 15,000 translations. The time
        // includes building the ALTER and UPDATE texts.
        double per_translation = seconds_since(t1) / (5.0 * kTables * kColumnsPerTable * 3);
        double per_statement = total / statements;
        double per_trip = trips > 0 ? total / double(trips) : 0;

        std::printf("guarded column additions: %d (probe + ALTER + UPDATE), %d statements, %lld round trips\n",
                    kTables * kColumnsPerTable, statements, trips);
        std::printf("elapsed: %.3f s, %.0f statements per second\n", total, statements / total);
        std::printf("per statement: %.3f ms; per round trip: %.3f ms\n", per_statement * 1e3, per_trip * 1e3);
        // With 0.01 ms per translation and 0.5 ms per round trip, the first share prints as 2.00%.
        // It prints as zero when no round trips were counted.
        std::printf("translation per statement: %.4f ms = %.2f%% of a round trip, %.2f%% of a statement's time "
                    "(%d translated statements)\n",
                    per_translation * 1e3, per_trip > 0 ? 100.0 * per_translation / per_trip : 0.0,
                    100.0 * per_translation / per_statement, translated);
    } catch (const std::exception& e) {
        std::cerr << "bench_standin: " << e.what() << "\n";
        // The error is kept as a status rather than returned here, so the removal below still
        // runs. The connection is local to the try block and is gone by then.
        status = 1;
    }
    standin::cluster::remove(dir);
    return status;
}
