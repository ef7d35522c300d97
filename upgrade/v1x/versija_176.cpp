// A note on sales lines.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_176(Step& s) {
    s.begin("2010.12.27");
    s.add_column("pardavimai_d", "pard_pastaba", "char(50)", "''");
}

}  // namespace upgrade
