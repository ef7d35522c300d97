// Purchase invoice and payment numbers, server functions.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_772(Step& s) {
    s.begin("2023.07.14");
    s.run_script("\\sql\\f_sf_pirk_nr_772.sql");
    s.run_script("\\sql\\f_mok_nr_772.sql");
}

}  // namespace upgrade
