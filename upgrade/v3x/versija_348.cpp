// The procedure of issued goods refreshed.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_348(Step& s) {
    s.begin("2014.03.18");
    s.run_script("\\sql\\p_isduotos_prekes_348.sql");
}

}  // namespace upgrade
