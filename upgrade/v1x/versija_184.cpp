// The list of goods of a sale.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_184(Step& s) {
    s.begin("2011.02.19");
    tk::prideti_sab(s, "pard_dok", "pard_sf15", "Parduotų prekių sąrašas");
}

}  // namespace upgrade
