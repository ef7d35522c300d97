// The banner and the preamble alone.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_401(Step& s) { s.begin("2015.06.24"); }

}  // namespace upgrade
