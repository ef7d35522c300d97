// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_182(Step& s) { s.begin("2011.02.17"); }

}  // namespace upgrade
