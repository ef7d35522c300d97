// The preamble only.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_240(Step& s) { s.begin("2011.11.23"); }

}  // namespace upgrade
