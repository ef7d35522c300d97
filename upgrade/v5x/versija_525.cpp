// The FIFO procedure again.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_525(Step& s) {
    s.begin("2017.08.02");
    s.run_script("\\sql\\p_fifas1_525.sql");
}

}  // namespace upgrade
