// The balance-sheet and profit-and-loss flags of the chart of accounts, derived once for the
// accounts there are, then the chart that the update ships merged in.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/fixers/fixers.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

// A flag and the accounts that it marks: of type 1, a code shorter than `below` characters
// (trailing blanks cut) that begins with one of `first`.
struct FlagRule {
    const char* column;
    int below;
    const char* first;  // a T-SQL list of one-character texts
};
constexpr FlagRule kRules[] = {{"spl_b", 4, "'1', '2', '3', '4'"}, {"spl_p", 3, "'5', '6'"}};

}  // namespace

void versija_412(Step& s) {
    s.begin("2015.07.10");
    // The rule and the index only in the run that adds the flag, one unit with it.
    for (const FlagRule& r : kRules)
        s.unit([&] {
            if (!s.add_column("splanas", r.column, "int", "(0)")) return;
            s.exec("UPDATE splanas SET " + db::quote_ident(r.column) + " = 1 WHERE spl_tipas = 1 AND LEN(RTRIM(spl_id)) < " +
                   std::to_string(r.below) + " AND LEFT(spl_id, 1) IN (" + r.first + ")");
            s.add_index("splanas", r.column);
        });
    // On every run: the shipped chart sets what it lists, whatever the rule gave.
    tk::spl_copy(s);
}

}  // namespace upgrade
