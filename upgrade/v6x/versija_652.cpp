// A sale invoice.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_652(Step& s) {
    s.begin("2020.07.27");
    tk::prideti_sab(s, "pard_dok", "pard_sf1b", "PVM sąskaita faktūra (1b)");
}

}  // namespace upgrade
