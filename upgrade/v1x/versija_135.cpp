// The detailed turnover and profit reports and the advance invoice of a customer order.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_135(Step& s) {
    s.begin();
    tk::prideti_sab(s, "at_pard1", "at_pard1d", "Prekių apyvarta ir pelnas (detaliai)");
    tk::prideti_sab(s, "at_pard2", "at_pard2d", "Pirkėjų apyvarta ir pelnas (detaliai)");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf", "Išankstinė sąskaita faktūra");
}

}  // namespace upgrade
