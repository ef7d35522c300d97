// The FIFO procedure.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_464(Step& s) {
    s.begin("2016.07.29");
    s.run_script("\\sql\\p_fifas1_464.sql");
}

}  // namespace upgrade
