// The issued-goods functions re-created.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_597(Step& s) {
    s.begin("2019.05.30");
    s.run_script("\\sql\\f_isd_pard_597.sql");
    s.run_script("\\sql\\f_isd_pardp_597.sql");
}

}  // namespace upgrade
