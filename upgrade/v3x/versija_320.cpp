// Stock balances at price level C without VAT, and the amounts earned by the managers of rental orders.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_320(Step& s) {
    s.begin("2013.04.16");
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik5", "Prekių likučiai C kainomis be PVM");
    tk::prideti_sab(s, "servn", "servn1", "Vadybininkų uždirbtos sumos");
}

}  // namespace upgrade
