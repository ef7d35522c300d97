// The list of the goods in a warehouse.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_369(Step& s) {
    s.begin("2014.09.19");
    tk::prideti_sab(s, "perk_dok", "perk_dok3", "Prekių sąrašas sandėlyje");
}

}  // namespace upgrade
