// Step 5.89 again.
#include "upgrade/v5x/order_progress_586.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_590(Step& s) {
    s.begin("2019.03.25");
    order_headers_589(s);
}

}  // namespace upgrade
