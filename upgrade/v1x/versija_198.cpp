// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_198(Step& s) { s.begin("2011.04.11"); }

}  // namespace upgrade
