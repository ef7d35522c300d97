// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_173(Step& s) { s.begin("2010.12.01"); }

}  // namespace upgrade
