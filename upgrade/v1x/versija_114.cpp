// A step that only reads the settings.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_114(Step& s) {
    s.begin();
}

}  // namespace upgrade
