// The banner and the settings read only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_155(Step& s) { s.begin("2010.10.03"); }

}  // namespace upgrade
