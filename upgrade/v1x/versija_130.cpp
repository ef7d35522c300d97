// The barcodes and the product name at their widths again, and a blank inventory list printed from
// the product list with the declarations of the inventory list.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/inventory_texts.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/widen_product_column.h"

namespace upgrade {

void versija_130(Step& s) {
    s.begin();
    widen_product_column(s, kUnitBarcode35);
    widen_product_column(s, kPackBarcode35);
    widen_product_column(s, kProductName99);
    tk::prideti_sab(s, "prekes", "pre_saras1", text::kBlankInventoryList);
    set_inventory_texts(s, "prekes", "pre_saras1");
}

}  // namespace upgrade
