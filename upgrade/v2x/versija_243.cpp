// The flag of production orders, where the step before did not make it.
#include "upgrade/v2x/poz_flags.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_243(Step& s) {
    s.begin("2011.12.08");
    add_poz_flag(s, "gamyba_h", "gamh_poz");
}

}  // namespace upgrade
