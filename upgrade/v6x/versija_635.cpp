// The FIFO procedure of 6.35.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_635(Step& s) {
    s.begin("2019.12.13");
    v6::run_scripts(s, {"p_fifas1_635"});
}

}  // namespace upgrade
