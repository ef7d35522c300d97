// The null-price fix of the preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_157(Step& s) { s.begin("2010.10.08"); }

}  // namespace upgrade
