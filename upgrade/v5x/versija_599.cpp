// Nothing beyond the frame.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_599(Step& s) { s.begin("2019.07.26"); }

}  // namespace upgrade
