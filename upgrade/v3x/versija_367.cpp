// The sales by day with cash and bank transfers apart.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_367(Step& s) {
    s.begin("2014.09.15");
    tk::prideti_sab(s, "at_pard1.2", "at_pard13", "Pardavimai pagal dienas (grynais ir pavedimu atskirai)");
}

}  // namespace upgrade
