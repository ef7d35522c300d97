// A version without changes of its own.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_277(Step& s) { s.begin("2012.07.13"); }

}  // namespace upgrade
