// The banner and the settings read only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_151(Step& s) { s.begin(); }

}  // namespace upgrade
