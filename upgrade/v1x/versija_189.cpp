// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_189(Step& s) { s.begin("2011.03.08"); }

}  // namespace upgrade
