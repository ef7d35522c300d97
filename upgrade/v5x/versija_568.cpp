// The exchange-rate function.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_568(Step& s) {
    s.begin("2018.11.15");
    s.run_script("\\sql\\f_kursas_568.sql");
}

}  // namespace upgrade
