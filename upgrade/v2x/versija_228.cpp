// Nothing beyond the start of every step.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_228(Step& s) { s.begin("2011.09.08"); }

}  // namespace upgrade
