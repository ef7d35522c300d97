// The two FIFO procedures again.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_719(Step& s) {
    s.begin("2022.03.14");
    s.run_script("\\sql\\p_fifas1_719.sql");
    s.run_script("\\sql\\p_fifas1_1_719.sql");
}

}  // namespace upgrade
