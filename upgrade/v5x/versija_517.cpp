// Advances dated as their sale or purchase, the switch para_145 on, and the customer's turnover
// sheet of the chart of accounts.
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_517(Step& s) {
    s.begin("2017.05.19");
    v5::advance_dates(s);
    s.exec_unchecked("UPDATE para SET para_145 = 1");
    v5::chart_turnover_sheet_own(s);
}

}  // namespace upgrade
