// The null-price fix of the preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_162(Step& s) { s.begin("2010.11.10"); }

}  // namespace upgrade
