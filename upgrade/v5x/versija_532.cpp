// The common start of the journal steps alone.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_532(Step& s) { s.begin("2017.10.31"); }

}  // namespace upgrade
