// Nothing beyond the prices of the null-price fix.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_671(Step& s) { s.begin("2021.03.10"); }

}  // namespace upgrade
