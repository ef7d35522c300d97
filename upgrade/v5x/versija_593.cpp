// Nothing beyond the frame.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_593(Step& s) { s.begin("2019.04.17"); }

}  // namespace upgrade
