// The FIFO procedure.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_656(Step& s) {
    s.begin("2020.09.14");
    s.run_script("\\sql\\p_fifas1_656.sql");
}

}  // namespace upgrade
