// The banner and the preamble alone.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_567(Step& s) { s.begin("2018.11.14"); }

}  // namespace upgrade
