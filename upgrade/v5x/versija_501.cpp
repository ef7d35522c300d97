// No banner and no clean-up: the settings are read, nothing else.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_501(Step& s) { s.begin(); }

}  // namespace upgrade
