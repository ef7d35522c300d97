#pragma once
// Test databases of the debt mailer: the empty base schema with what later steps add that the
// mailer reads (batch/later_steps.sql, shared with invoice_export), for the tests and the benchmark.
#include <string_view>

#include "platform/db/connection.h"

namespace debt::testdb {

// Lays the base schema (no demo firm) and the later steps' tables, columns and functions.
void lay(db::Connection& conn);
// Runs a T-SQL script (batches separated by GO lines); throws std::runtime_error naming the batch.
void run_script(db::Connection& conn, std::string_view tsql);

}  // namespace debt::testdb
