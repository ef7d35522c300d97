// A version with nothing of its own to change.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_743(Step& s) { s.begin("2022.11.30"); }

}  // namespace upgrade
