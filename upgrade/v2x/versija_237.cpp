// Nothing beyond the preamble.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_237(Step& s) { s.begin("2011.10.19"); }

}  // namespace upgrade
