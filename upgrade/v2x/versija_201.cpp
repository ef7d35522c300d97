// POS quantities with three decimals, stock and price functions, POS receipts that disagree with
// their sale taken out, employee names of 50 characters.
#include "upgrade/v2x/pos_receipts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_201(Step& s) {
    s.begin("2011.05.07");
    pos_quantities_and_receipts(s);
}

}  // namespace upgrade
