// The detailed sales report again.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_658(Step& s) {
    s.begin("2020.11.09");
    v647::detailed_sales_report(s);
}

}  // namespace upgrade
