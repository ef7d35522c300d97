// The internal waybill at sale prices, the debit note of a purchase return and the 5 x 3.5 cm
// price tag on five screens.
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_427(Step& s) {
    s.begin("2015.10.13");
    v4::waybill_and_price_tags(s);
}

}  // namespace upgrade
