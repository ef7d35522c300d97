// The cash-register payment and item reports once more, the cost-price function of inventory
// issues again, the cash book as a spreadsheet and an English service invoice.
#include "upgrade/v3x/cash_reports.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_398(Step& s) {
    s.begin("2015.05.29");
    cash_reports(s);
}

}  // namespace upgrade
