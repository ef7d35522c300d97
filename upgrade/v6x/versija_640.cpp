// Nothing beyond the null-price fix.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_640(Step& s) { s.begin("2020.03.01"); }

}  // namespace upgrade
