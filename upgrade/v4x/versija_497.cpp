// The returned quantity of purchases made anew.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_497(Step& s) {
    s.begin("2017.01.20");
    s.run_script("\\sql\\f_graz_pirk_kiekis_497.sql");
}

}  // namespace upgrade
