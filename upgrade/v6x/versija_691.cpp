// The right to change prices of a sale at the POS.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_691(Step& s) {
    s.begin("2021.08.23");
    s.register_right("pardpos_kaina", "Pardavimo per pos kainos koregavimas", "pardpos");
}

}  // namespace upgrade
