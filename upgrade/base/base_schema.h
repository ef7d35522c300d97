#pragma once
// The base schema: the tables that exist before the first migration step, with the settings row,
// the number counters and the fixed base data, and optionally a seeded demo firm to upgrade.
#include "platform/db/connection.h"

namespace base {

struct Options {
    int scale = 1;       // multiplies the demo firm's rows (benchmarks use 100)
    bool empty = false;  // schema, settings row and fixed base data only; no demo firm
};

// Lays the base schema into an empty database. Refuses a database that already has tables, so no
// data is ever overwritten. Throws db::Error naming the failing file and batch.
void lay(db::Connection& conn, const Options& options);

}  // namespace base
