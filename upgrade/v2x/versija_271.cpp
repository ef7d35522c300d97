// The invoice layouts 29 and 30 (English) on the print lists of sales and consignment issues.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_271(Step& s) {
    s.begin("2012.06.10");
    tk::prideti_sab(s, "pard_dok", "pard_sf29", "PVM sąskaita faktūra (29)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf29", "PVM sąskaita faktūra (29)");
    tk::prideti_sab(s, "pard_dok", "pard_sf30", "PVM sąskaita faktūra anglų kalba (30)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf30", "PVM sąskaita faktūra anglų kalba (30)");
}

}  // namespace upgrade
