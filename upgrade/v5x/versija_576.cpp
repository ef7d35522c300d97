// Three templates and the order-operations function.
#include "upgrade/v5x/steps.h"
#include "upgrade/v5x/templates_576.h"

namespace upgrade {

void versija_576(Step& s) {
    s.begin("2019.01.04");
    templates_576(s);
    s.run_script("\\sql\\f_uzsak_operac_576.sql");
}

}  // namespace upgrade
