// The preamble only, without a banner.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_203(Step& s) { s.begin(); }

}  // namespace upgrade
