// The FIFO procedure again.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_511(Step& s) {
    s.begin("2017.03.02");
    s.run_script("\\sql\\p_fifas1_511.sql");
}

}  // namespace upgrade
