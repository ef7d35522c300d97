// A version without changes of its own.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_138(Step& s) { s.begin(); }

}  // namespace upgrade
