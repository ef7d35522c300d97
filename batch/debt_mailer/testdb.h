#pragma once
// Test databases of the debt mailer: the demo firm upgraded by the whole chain, for the tests and
// the benchmark.
#include <string_view>

#include "platform/db/connection.h"
#include "testing/standin_fixture.h"

namespace debt::testdb {

// The tests' template: the upgraded demo firm with its own documents given no due date, so that
// none of them is ever overdue and the debtors and letters a test counts are its own customers'.
testing_support::StandinDb::Template database();
// The upgraded demo firm as it stands, laid into an empty database (the benchmark's).
void lay(db::Connection& conn);
// Runs a T-SQL script (batches separated by GO lines); throws std::runtime_error naming the batch.
void run_script(db::Connection& conn, std::string_view tsql);

}  // namespace debt::testdb
