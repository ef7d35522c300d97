// The banner and the settings, nothing else.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_627(Step& s) { s.begin("2019.10.30"); }

}  // namespace upgrade
