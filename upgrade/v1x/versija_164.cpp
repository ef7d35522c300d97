// The null-price fix of the preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_164(Step& s) { s.begin("2010.11.11"); }

}  // namespace upgrade
