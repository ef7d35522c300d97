// The operations of an order, a server function.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_751(Step& s) {
    s.begin("2023.02.08");
    s.run_script("\\sql\\f_operac_uzsak_751.sql");
}

}  // namespace upgrade
