#include "batch/debt_mailer/testdb.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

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
    std::ifstream in(DEBT_FIXTURE_SQL, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + DEBT_FIXTURE_SQL);
    std::stringstream text;
    text << in.rdbuf();
    run_script(conn, text.str());
}

}  // namespace debt::testdb
