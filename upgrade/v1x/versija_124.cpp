// Its banner only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_124(Step& s) { s.begin(); }

}  // namespace upgrade
