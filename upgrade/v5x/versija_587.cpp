// The progress functions of service and transfer orders, the users' minimum percentage, promotion
// links on production- and service-order lines, the residual values of depreciation lines, and the
// stored sold quantity of service orders kept aside.
#include "upgrade/v5x/order_progress_586.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_587(Step& s) {
    s.begin("2019.03.14");
    service_and_transfer_progress_587(s);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
