#pragma once
// The database the batch programs' tests and benchmarks run on: the seeded demo firm brought to the
// last version by the whole upgrade chain, as an installation's database stands when the programs
// run on it. Rows a test needs beyond the demo firm's are laid on top, with the chain's columns.
#include <functional>
#include <memory>
#include <string>

#include "testing/standin_fixture.h"
#include "upgrade/base/base_schema.h"
#include "upgrade/step/bench.h"

namespace batch_testing {

// A test database template: the chain's end state (built once per test cluster, shared with the
// step tests' templates), then `then` run once on a copy of it under `name`.
inline testing_support::StandinDb::Template upgraded_firm(const std::string& name,
                                                          const std::function<void(db::Connection&)>& then) {
    using T = testing_support::StandinDb::Template;
    // A version past the last step: the state every registered step leaves.
    return T{name, then, std::make_shared<const T>(upgrade::testing::template_before("9.99"))};
}

// For a benchmark on a cluster of its own: the base schema with the demo firm at `scale`, then every
// step of the chain, into an empty database.
inline void lay_upgraded_firm(db::Connection& c, int scale) {
    base::Options o;
    o.scale = scale;
    base::lay(c, o);
    upgrade::testing::run_chain(c, 0, 1000);
}

}  // namespace batch_testing
