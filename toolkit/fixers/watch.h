#pragma once
// A routine's knowledge, between its runs in one session, that some tables still hold what its
// last run left: settled once the run has made sure of it, and unsettled by the first statement
// sent since that may have changed the watched tables in what matters (fixers/writes.h). While it
// stays settled, a run would find the same and change nothing, and may be left out.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/fixers/writes.h"
#include "toolkit/session.h"

namespace tk::fixers {

class TableWatch : public StatementWatch {
public:
    using StatementWatch::sent;
    void sent(std::string_view statement, const db::Params& params) override;
    bool settled = false;
    WriteScope scope;
};

// The watch the session keeps under `name`, made unsettled on first use. A new session (a run
// killed and started again) starts with none.
template <class Watch = TableWatch>
Watch& watch_of(Session& s, std::string_view name) {
    std::shared_ptr<StatementWatch>& slot = s.watches[std::string(name)];
    if (!slot) slot = std::make_shared<Watch>();
    return static_cast<Watch&>(*slot);
}

// Settles the watch on the tables `watched` and their columns that matter (all in lower case, as
// this system's own table names are): reads from the catalogue which other tables the statements
// from now on may write without reaching the watched ones (those without a trigger but the
// history ones, and which of them a watched table references by a key with an action), and which
// watched tables may be updated in their other columns. False, the watch unsettled, when that
// read fails: the routine then does its work again next time.
bool settle(Session& s, TableWatch& watch, const std::vector<std::string>& watched,
            std::set<std::string, std::less<>> columns);

}  // namespace tk::fixers
