#pragma once
// For the tests and the benchmark of the journal steps: the chain before a step, and the columns
// and server objects of later versions that the posting routines write and call, so that they post.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "upgrade/step/bench.h"

namespace upgrade::journal_bridge {

// Runs steps on a database as the host runs them, in the order given.
void run_steps(db::Connection& c, const std::vector<std::string>& versions);

// The state before a journal step (5.31 to 5.39): the chain as the host leaves it.
testing::Bench before(const std::string& version);

// Adds the columns and server objects of later versions that the posting routines need.
void later_journal_columns(db::Connection& c);

}  // namespace upgrade::journal_bridge
