// Bar codes without leading blanks; the employees' debt entries paired anew; the sold and ordered
// percentages of customer orders and the purchased percentage of supplier orders; the goods of a
// purchase that went into no sale.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_626(Step& s) {
    s.begin("2019.10.27");
    v6::trim_bar_codes(s);
    v6::repair_employee_pairing(s);
    s.say("Sutvarkomos pardavimo uzsakymo spalvos(pardavimai)");
    s.say("");
    v6::order_percentages(s, v6::kSold, true);
    v6::order_percentages(s, v6::kOrderedFromSuppliers, true);
    s.say("Sutvarkomos pirkimo uzsakymo spalvos(pardavimai)");
    s.say("");
    v6::order_percentages(s, v6::kPurchased, true);
    tk::prideti_sab(s, "pirk_dok", "pirk_dok5", "Pirkimo prekės, nepatekusios į pardavimus");
}

}  // namespace upgrade
