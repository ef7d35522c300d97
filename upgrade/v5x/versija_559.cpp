// The banner and the preamble alone.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_559(Step& s) { s.begin("2018.09.28"); }

}  // namespace upgrade
