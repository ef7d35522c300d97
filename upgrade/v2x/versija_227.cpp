// The table of the clients each user may see, where it is still missing.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_kln.h"

namespace upgrade {

void versija_227(Step& s) {
    s.begin("2011.09.06");
    // The table with its keys and rows is one unit: the next run looks for the table alone.
    s.unit([&] { create_user_kln(s); });
}

}  // namespace upgrade
