// Banner and settings read only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_120(Step& s) { s.begin(); }

}  // namespace upgrade
