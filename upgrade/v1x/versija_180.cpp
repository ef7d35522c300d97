// A variant of the customer's purchases and debts report and the purchase document.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_180(Step& s) {
    s.begin("2011.02.06");
    tk::prideti_sab(s, "pardpos3", "at_pskolos4", "Kliento pirkimai ir skolos (variantas 4)");
    tk::prideti_sab(s, "pirk_dok", "pirk_dok1", "Pirkimo dokumentas");
}

}  // namespace upgrade
