#include "batch/debt_mailer/testdb.h"

#include <stdexcept>
#include <string>

#include "batch/fixture_scripts.h"
#include "platform/standin/tool/cluster.h"
#include "upgrade/base/base_schema.h"

namespace debt::testdb {

void run_script(db::Connection& conn, std::string_view tsql) {
    for (const auto& batch : standin::cluster::split_batches(tsql))
        if (conn.execute(batch) <= 0)
            throw std::runtime_error("script batch failed: " + conn.last_error() + "\n--- batch:\n" + batch);
}

void lay(db::Connection& conn) {
    base::Options o;
    o.empty = true;
    base::lay(conn, o);
    for (const std::string& script : batch_fixture::scripts(OXA_SOURCE_ROOT)) run_script(conn, script);
}

}  // namespace debt::testdb
