// A customer firm's list of purchase orders, and the handover and acceptance act of a sale's goods
// as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_555(Step& s) {
    s.begin("2018.08.07");
    v5::owned_template(s, "uzsakt", "uzsakt1", "Pirkimo užsakymų sąrašas", v5::kOwnerSupplierOrders);
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok9", "Prekių perdavimo-priėmimo aktas (Excel)");
}

}  // namespace upgrade
