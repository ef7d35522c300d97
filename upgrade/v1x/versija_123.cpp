// Its banner only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_123(Step& s) { s.begin(); }

}  // namespace upgrade
