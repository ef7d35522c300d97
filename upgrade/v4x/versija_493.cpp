// The credit notes of sale returns and purchase returns.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_493(Step& s) {
    s.begin("2016.12.30");
    tk::prideti_sab(s, "pardg_dok", "pardg_sf8", "Kreditinė sąskaita (pardavimo grąžinimas)");
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok5", "Kreditinė / debetinė sąskaita (pirkimo grąžinimas)");
}

}  // namespace upgrade
