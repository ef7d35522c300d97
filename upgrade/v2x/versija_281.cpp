// The change history of the goods catalogue.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_281(Step& s) {
    s.begin("2012.09.09");
    s.run_script("\\sql\\tr_pre_istorija_281.sql");
}

}  // namespace upgrade
