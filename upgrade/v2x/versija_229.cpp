// The tare flag of products (returnable packaging); the users' clients table where still missing.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_kln.h"

namespace upgrade {

void versija_229(Step& s) {
    s.begin("2011.09.11");
    // The table with its keys and rows is one unit: the next run looks for the table alone.
    s.unit([&] { create_user_kln(s); });
    s.add_column("prekes", "pre_tara", "int", "0", {.table_test = false});
    s.add_index("prekes", "pre_tara");
}

}  // namespace upgrade
