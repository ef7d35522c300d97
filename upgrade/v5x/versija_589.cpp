// The pro-forma invoice without VAT and a sales list, the completion percentages of the order
// headers, notes on order and purchase lines, and the stored transferred quantity kept aside.
#include "upgrade/v5x/order_progress_586.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_589(Step& s) {
    s.begin("2019.03.22");
    order_headers_589(s);
}

}  // namespace upgrade
