// Address labels, a second customer price list, a credit invoice of sale returns and the preview
// switch of templates; the invoices of 3.26 and 3.27 registered again.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_328(Step& s) {
    s.begin("2013.07.30");
    using namespace layouts;
    register_all(s, {kPurchasedGoods, kSaleNoCodes, kServiceNoCodes, kSale39, kAddressLabels, kPriceList2});
    s.add_column("sablonai", "sab_preview", "int", "0");
    register_all(s, {kReturnCredit});
}

}  // namespace upgrade
