// The sale-price functions by price level.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_154(Step& s) {
    s.begin("2010.09.30");
    s.run_script("\\sql\\f_pard_abc_154.sql");
    s.run_script("\\sql\\f_pardp_abc_154.sql");
}

}  // namespace upgrade
