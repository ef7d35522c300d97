// The table of the clients each user may see, where it is still missing.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_kln.h"

namespace upgrade {

void versija_227(Step& s) {
    s.begin("2011.09.06");
    create_user_kln(s);
}

}  // namespace upgrade
