#pragma once
// For the tests and the benchmark of the journal steps: the state the chain before them gives
// (integer document keys from 4.75 to 4.81, cost objects from 4.34) where the chain this build has
// does not make it yet, and the columns and server objects of later versions that the posting
// routines write and call, so that they post.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "upgrade/step/bench.h"

namespace upgrade::journal_bridge {

// Cost objects, and integer identity keys for the ten document headers but depreciation documents,
// every reference following its row (a reference to no row is cleared).
void integer_keys(db::Connection& c);

// Runs steps on a database as the host runs them, in the order given.
void run_steps(db::Connection& c, const std::vector<std::string>& versions);

// The state before a journal step (5.31 to 5.39) on a chain with integer document keys: a template
// of its own, built once per cluster.
testing::Bench before(const std::string& version);

// Adds the columns and server objects of later versions that the posting routines need.
void later_journal_columns(db::Connection& c);

}  // namespace upgrade::journal_bridge
