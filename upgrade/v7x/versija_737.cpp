// The issued-goods procedure of this version.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_737(Step& s) {
    s.begin("2022.10.12");
    s.run_script("\\sql\\p_isduotos_prekes2_737.sql");
}

}  // namespace upgrade
