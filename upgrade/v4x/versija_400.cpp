// The first step of the 4.x series: its banner and the preamble alone.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_400(Step& s) { s.begin("2015.06.24"); }

}  // namespace upgrade
