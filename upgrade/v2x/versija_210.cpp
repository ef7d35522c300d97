// The work of version 2.01 again, without a banner: receipts that disagree with their sale now go too.
#include "upgrade/v2x/pos_receipts.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_210(Step& s) {
    s.begin();
    pos_quantities_and_receipts(s);
}

}  // namespace upgrade
