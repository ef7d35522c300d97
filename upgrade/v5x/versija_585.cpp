// The seven rights of the sales reports again.
#include "upgrade/v5x/rights_584.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_585(Step& s) {
    s.begin("2019.03.07");
    sales_report_rights_584(s);
}

}  // namespace upgrade
