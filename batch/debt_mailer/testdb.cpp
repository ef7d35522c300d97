/*
 * Both databases come from the shared upgraded-firm helpers; only the template then runs a script
 * of its own, through run_script.
 */
#include "batch/debt_mailer/testdb.h"

#include <stdexcept>
#include <string>

#include "batch/upgraded_firm.h"
#include "platform/standin/tool/cluster.h"

namespace debt::testdb {

void run_script(db::Connection& conn, std::string_view tsql) {
    // Stops at the first batch whose execute gives zero or less; earlier batches have already run
    // and are not undone here.
    for (const auto& batch : standin::cluster::split_batches(tsql))
        if (conn.execute(batch) <= 0)
            throw std::runtime_error("script batch failed: " + conn.last_error() + "\n--- batch:\n" + batch);
}

testing_support::StandinDb::Template database() {
    return batch_testing::upgraded_firm("debt_mailer", [](db::Connection& c) {
        // One UPDATE per batch, so a failure's message shows which table it hit.
        run_script(c,
                   "UPDATE pardavimai_h SET parh_apmoketi_iki = NULL\nGO\n"
                   "UPDATE pardavimaig_h SET pargh_apmoketi_iki = NULL\nGO\n"
                   "UPDATE servisas_h SET serh_apmoketi_iki = NULL\nGO\n");
    });
}

void lay(db::Connection& conn) { batch_testing::lay_upgraded_firm(conn, 1); }

}  // namespace debt::testdb
