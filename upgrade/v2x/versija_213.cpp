// The preamble only.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_213(Step& s) { s.begin("2011.05.24"); }

}  // namespace upgrade
