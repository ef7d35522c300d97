// The FIFO procedure.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_679(Step& s) {
    s.begin("2021.05.07");
    s.run_script("\\sql\\p_fifas1_679.sql");
}

}  // namespace upgrade
