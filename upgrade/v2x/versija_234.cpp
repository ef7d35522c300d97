// Nothing beyond the preamble.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_234(Step& s) { s.begin("2011.10.02"); }

}  // namespace upgrade
