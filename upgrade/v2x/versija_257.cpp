// The preamble only.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_257(Step& s) { s.begin("2012.03.07"); }

}  // namespace upgrade
