// Nothing beyond the null-price fix.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_613(Step& s) { s.begin("2019.09.13"); }

}  // namespace upgrade
