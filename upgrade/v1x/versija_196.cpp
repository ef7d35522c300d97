// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_196(Step& s) { s.begin("2011.04.04"); }

}  // namespace upgrade
