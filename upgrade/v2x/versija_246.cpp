// The stock-take list to fill in by hand, an invoice layout, and setting 109 switched on.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_246(Step& s) {
    s.begin("2012.01.10");
    tk::prideti_sab(s, "inv_dok", "inv_saras1", "Inventorizacijos sąrašas pildyti ranka");
    tk::prideti_sab(s, "pard_dok", "pard_sf25", "PVM sąskaita faktūra (25)");
    s.exec("UPDATE para SET para_109 = 1");
}

}  // namespace upgrade
