// The reservations, the photo path and the 21 % VAT repair of sales lines again; the customers'
// accounting operations as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/sales_repairs_578.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_579(Step& s) {
    s.begin("2019.01.19");
    sales_repairs_578(s);
    tk::prideti_sab(s, "at_buh_kln", "xls_buh_kln1", text::kCustomerOperationsSpreadsheet);
}

}  // namespace upgrade
