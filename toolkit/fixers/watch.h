#pragma once
// A routine's knowledge, between its runs in one session, that some tables still hold what its
// last run left: settled once the run has made sure of it, and unsettled by the first statement
// sent since that may have changed the watched tables in what matters (fixers/writes.h). While it
// stays settled, a run would find the same and change nothing, and may be left out.
#include <cstdint>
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

// A routine whose body this system installs and whose calls the watches may let pass: the hash
// of its text as the catalogue shows it (definition_hash of OBJECT_DEFINITION) when it is that
// body, and what a call of that body writes, as plain statements (fixers/writes.h). When the
// body this system installs changes, its writes are read again and its hash taken anew (the
// watch's test fails until then); any other body of the name is not known.
struct KnownRoutine {
    const char* name;
    uint64_t definition;
    std::vector<std::string> writes;
};
const std::vector<KnownRoutine>& known_routines();
uint64_t definition_hash(std::string_view text);

// Settles the watch on the tables `watched` and their columns that matter (all in lower case, as
// this system's own table names are): reads from the catalogue which other tables the statements
// from now on may write without reaching the watched ones (those without a trigger but the
// history ones, and which of them a watched table references by a key with an action), and which
// watched tables may be updated in their other columns, and which of the known routines have
// the bodies their writes were read from. False, the watch unsettled, when that
// read fails: the routine then does its work again next time.
bool settle(Session& s, TableWatch& watch, const std::vector<std::string>& watched,
            std::set<std::string, std::less<>> columns);

}  // namespace tk::fixers
