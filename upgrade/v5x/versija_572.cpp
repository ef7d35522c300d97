// A setting of the application switched on.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_572(Step& s) {
    s.begin("2018.12.05");
    s.exec("UPDATE para SET para_153 = 1");
}

}  // namespace upgrade
