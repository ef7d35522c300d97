// Nothing beyond the settings.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_680(Step& s) { s.begin("2021.05.12"); }

}  // namespace upgrade
