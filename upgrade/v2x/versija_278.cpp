// A version without changes of its own.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_278(Step& s) { s.begin("2012.08.06"); }

}  // namespace upgrade
