// The null-price fix alone, with the settings the host holds: no banner, no settings read.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_609(Step& s) { s.begin(); }

}  // namespace upgrade
