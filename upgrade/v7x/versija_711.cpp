// The FIFO procedure again.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_711(Step& s) {
    s.begin("2021.11.30");
    s.run_script("\\sql\\p_fifas1_711.sql");
}

}  // namespace upgrade
