// The preamble only.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_170(Step& s) { s.begin("2010.11.24"); }

}  // namespace upgrade
