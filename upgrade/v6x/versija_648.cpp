// Quantities of purchase lines and of lines that belong to another line through a product relation.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_648(Step& s) {
    s.begin("2020.06.10");
    v647::quantity_repairs(s);
}

}  // namespace upgrade
