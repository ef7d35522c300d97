// The preamble alone: banner, settings and the null prices.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_309(Step& s) { s.begin("2013.02.03"); }

}  // namespace upgrade
