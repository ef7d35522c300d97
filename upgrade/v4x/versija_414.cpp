// The issued flag of sales.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_414(Step& s) {
    s.begin("2015.08.05");
    s.add_column("pardavimai_h", "parh_isduota", "int", "(0)", {.index = true});
}

}  // namespace upgrade
