// A price tag with the item's description, and the excise function of items.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_484(Step& s) {
    s.begin("2016.11.14");
    tk::prideti_sab(s, "at_pre1", "predok_k2a", "Prekės kainos etiketė 7x3,5 cm su aprašymu");
    s.run_script("\\sql\\f_pre_akc_484.sql");
}

}  // namespace upgrade
