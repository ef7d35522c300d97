// The inventory list with its declarations, both barcodes widened to 35 and the costing card of a
// manufactured product.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/inventory_texts.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/widen_product_column.h"

namespace upgrade {

void versija_129(Step& s) {
    s.begin();
    tk::prideti_sab(s, "inv_dok", "at_inv_apyrasas1", text::kInventoryList);
    set_inventory_texts(s, "inv_dok", "at_inv_apyrasas1");
    widen_product_column(s, kUnitBarcode35);
    widen_product_column(s, kPackBarcode35);
    tk::prideti_sab(s, "gam_dok", "gam_dok1", text::kCostingCard);
}

}  // namespace upgrade
