// The preamble only.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_486(Step& s) { s.begin("2016.11.21"); }

}  // namespace upgrade
