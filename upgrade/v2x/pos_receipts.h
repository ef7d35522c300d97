#pragma once
// The work of versions 2.01 and 2.10: POS quantities with three decimals, the stock and price
// functions again, the POS receipts that disagree with their sale taken out, employee names of 50.
#include "upgrade/step/step.h"

namespace upgrade {

void pos_quantities_and_receipts(Step& s);

}  // namespace upgrade
