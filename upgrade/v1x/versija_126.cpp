// The FIFO recompute procedure of this version.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_126(Step& s) {
    s.begin();
    s.run_script("\\sql\\p_fifas1_126.sql");
}

}  // namespace upgrade
