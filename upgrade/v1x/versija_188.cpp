// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_188(Step& s) { s.begin("2011.02.28"); }

}  // namespace upgrade
