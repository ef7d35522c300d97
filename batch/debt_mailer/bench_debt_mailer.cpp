// Letters per second of the debt mailer on a few hundred overdue customers, against the time of
// its own database reads: a private stand-in cluster in DIR, an SMTP sink on loopback.
//   bench_debt_mailer [--greeting-delay MS] [DIR] [CUSTOMERS]
// --greeting-delay makes the sink wait before it greets each connection, as a real mail server that
// is busy or far away does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "batch/debt_mailer/debt_mailer.h"
#include "bench/usage.h"
#include "batch/debt_mailer/testdb.h"
#include "platform/db/connection.h"
#include "platform/dbf/dbf.h"
#include "platform/net/testing/test_servers.h"
#include "platform/standin/tool/cluster.h"
#include "toolkit/session.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
// Reads the steady clock, so a change of the system time while the bench runs cannot stretch or
// shorten a measured span.
double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Later than the due dates seeded below (2024.04.30 and 2024.05.01) and than the payment of
// 2024.04.15, so the documents are overdue and the part payment counts.
const db::DateTime kRunAt{{2024, 5, 10}, 10, 0, 0, 0};

// Each customer: three sales (one partly paid), a service order and a return, all overdue; sent by
// an employee of a branch of its own. The upgraded demo firm's own overdue customers get letters too.
void seed(db::Connection& c, int customers, int smtp_port) {
    // Stops the seeding at the first statement that fails: a result of 0 or less is thrown with
    // the driver's error and the statement, and main turns it into exit status 1. Going on would
    // measure fewer debts than the printed number of customers suggests.
    auto must = [&](const std::string& sql, const db::Params& p = {}) {
        if (c.execute(sql, p) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
    };
    // The branch sends through the sink, so the sink has to be listening before its port can be
    // stored here. The Cc address gives a letter a second recipient.
    must("INSERT INTO filialai (fil_pav, fil_smtp, fil_smtp_port, fil_cc, fil_bcc) "
         "VALUES ('Centras', '127.0.0.1', ?port, 'kopija@firma.lt', '')",
         {{"port", std::to_string(smtp_port)}});
    // The login must equal `vartotojas` in the oxa.INI that main writes, as the run finds its
    // sender by it.
    must("INSERT INTO darbuotojai (dar_id, dar_pav, dar_loginas, dar_fil_id, dar_email) "
         "SELECT 'D1', 'Jonas Jonaitis', 'rasa', MAX(fil_id), 'jonas@firma.lt' FROM filialai WHERE fil_pav = 'Centras'");
    must("INSERT INTO mokejimai_h (mokh_nr, mokh_data) VALUES ('BENCH-M1', '20240415')");
    // A customer of this loop owes 3 x 120.50 - 20 paid + 80 for service - 15 returned = 406.50.
    // That takes seven statements, 2100 for the default 300 customers, all of them run before the
    // reads are timed.
    for (int i = 1; i <= customers; ++i) {
        std::string k = "K" + std::to_string(i);
        db::Params p = {{"k", k}, {"email", "klientas" + std::to_string(i) + "@x.lt"}};
        // The debt list takes customers of country LT, so a customer without this key would drop
        // out of it. MIN keeps the SELECT to one row should several countries carry the code.
        must("INSERT INTO klientai (kln_id, kln_pav, kln_email, kln_sal_id) "
             "SELECT ?k, ?k, ?email, MIN(sal_id) FROM salys WHERE sal_kodas = 'LT'",
             p);
        for (int j = 1; j <= 3; ++j)
            must("INSERT INTO pardavimai_h (parh_nr, parh_kln_id, parh_serija, parh_sf_nr, parh_data_dok, "
                 "parh_apmoketi_iki, parh_moketi) VALUES (?nr, ?k, 'AB', ?nr, '20240401', '20240501', 120.50)",
                 {{"nr", k + "P" + std::to_string(j)}, {"k", k}});
        // Pays 20 of the first sale's 120.50, leaving 100.50 open. Payment and sale are looked up
        // by number because the server assigns their keys.
        must("INSERT INTO mokejimai_d (mokd_mokh_id, mokd_pajamos, mokd_islaidos, mokd_parh_id) "
             "SELECT (SELECT MAX(mokh_id) FROM mokejimai_h WHERE mokh_nr = 'BENCH-M1'), 20, 0, MAX(parh_id) "
             "FROM pardavimai_h WHERE parh_nr = ?nr",
             {{"nr", k + "P1"}});
        must("INSERT INTO servisas_h (serh_kln_id, serh_data_dok, serh_apmoketi_iki, serh_moketi) "
             "VALUES (?k, '20240405', '20240430', 80)",
             {{"k", k}});
        must("INSERT INTO pardavimaig_h (pargh_nr, pargh_kln_id, pargh_data_dok, pargh_apmoketi_iki, pargh_moketi) "
             "VALUES (?nr, ?k, '20240403', '20240501', 15)",
             {{"nr", k + "G"}, {"k", k}});
    }
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_debt_mailer [--greeting-delay MS] [DIR] [CUSTOMERS]\n"
    "  Letters per second of debt_mailer on CUSTOMERS overdue customers (default 300), against the\n"
    "  time of its database reads, on a private stand-in cluster in DIR (default bench-debt-standin,\n"
    "  removed at the end) and an SMTP sink on loopback that waits MS milliseconds before it greets\n"
    "  each connection (default 0).\n";

int main(int argc, char** argv) {
    if (auto stop = bench::usage_only(argc, argv, kUsage, {}, {"--greeting-delay"})) return *stop;
    std::vector<std::string> free;
    int greeting_delay_ms = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--greeting-delay" && i + 1 < argc)
            greeting_delay_ms = std::atoi(argv[++i]);
        else
            free.push_back(a);
    }
    std::string dir = free.size() > 0 ? free[0] : "bench-debt-standin";
    int customers = free.size() > 1 ? std::stoi(free[1]) : 300;
    const std::string dbname = "bench_debt";
    int status = 0;
    standin::cluster::start(dir, true);
    try {
        // The connection, the folders and the sink live inside this block, so they are gone before
        // the cluster is removed below, whether the bench succeeds or throws.
        standin::cluster::createdb(dir, dbname);
        std::string cs = standin::cluster::connstr(dir, dbname);
        auto conn = db::Connection::open(cs);
        auto lay0 = Clock::now();
        debt::testdb::lay(*conn);
        std::printf("the demo firm upgraded by the chain: %.1f s\n", seconds_since(lay0));
        net::testing::TempDir work, mail;
        net::testing::SmtpSinkOptions sink_options;
        sink_options.greeting_delay_ms = greeting_delay_ms;
        net::testing::SmtpSink sink(mail.path(), sink_options);
        seed(*conn, customers, sink.port());
        // Statistics as a database in use has them; without them the planner guesses at empty tables.
        if (conn->execute_native("ANALYZE") <= 0) throw std::runtime_error(conn->last_error());

        // An empty `testas` means no test mode, so the letters are addressed to the seeded
        // customers rather than to the sender or a test list.
        std::ofstream(work.path() / "oxa.INI", std::ios::binary)
            << "[ODBC]\r\ndriver=PostgreSQL Unicode\r\n[SKOLOS]\r\nserveris=" << standin::cluster::socket_dir(dir)
            << "\r\ndb=" << dbname << "\r\nvartotojas=rasa\r\ntestas=\r\n";
        fs::path login = work.path() / "db_login.dbf";
        dbf::write_table(login, dbf::parse_text("dbf dbase3 1257\nfield u C(30)\nfield p C(30)\nrows\n" + db::connection_login(cs) +
                                                    "\t\n",
                                                login.string()));

        // The database reads alone: the debt list the run builds, on a connection of its own.
        ui::Recording quiet;
        tk::Session s(conn.get(), quiet, quiet);
        // The counter already holds the statements of the seeding, so the list's own trips are
        // taken as a difference.
        long long trips0 = conn->round_trips();
        auto t0 = Clock::now();
        auto list = debt::pskola(s, kRunAt.date);
        double list_seconds = seconds_since(t0);
        long long list_trips = conn->round_trips() - trips0;

        debt::RunOptions o;
        o.workdir = work.path();
        o.clock = [] { return kRunAt; };
        ui::Recording rec;
        // The run builds the debt list once more for itself, which is why the list's time measured
        // above can be set against the whole run below.
        t0 = Clock::now();
        debt::RunResult r = debt::siusti_skolas(o, rec, rec);
        double run_seconds = seconds_since(t0);

        size_t received = sink.messages().size();
        std::printf("customers: %d, debt list rows: %zu, letters sent: %d, not sent: %d, received: %zu\n", customers,
                    list.size(), r.sent, r.not_sent, received);
        std::printf("the sink greets each connection after %d ms\n", greeting_delay_ms);
        std::printf("debt list: %.3f s in %lld round trip(s)\n", list_seconds, list_trips);
        std::printf("whole run: %.3f s, %lld round trips to the database, %.1f letters per second\n", run_seconds,
                    r.round_trips, r.sent / run_seconds);
        // Example: a run of 3 s with a list of 0.3 s and 300 letters prints 10.0 % and 9.00 ms per
        // letter. Whatever is not the list counts as sending, start-up and log included. With no
        // letter sent the divisor is 1 instead of 0.
        std::printf("database reads: %.1f %% of the run; sending: %.2f ms per letter\n",
                    100.0 * list_seconds / run_seconds, 1000.0 * (run_seconds - list_seconds) / (r.sent ? r.sent : 1));
        // The figures describe delivered letters, so a failed run, or a sink that holds another
        // number of messages than the run counted as sent, ends the bench with status 1.
        if (r.exit_status != 0 || received != size_t(r.sent)) status = 1;
    } catch (const std::exception& e) {
        std::cerr << "bench_debt_mailer: " << e.what() << "\n";
        status = 1;
    }
    // Reached after a failure too, since the errors above are caught; a failing removal is
    // reported in addition to the first error.
    try {
        standin::cluster::remove(dir);
    } catch (const std::exception& e) {
        std::cerr << "bench_debt_mailer: stopping the cluster: " << e.what() << "\n";
        status = 1;
    }
    return status;
}
