// The received quantity of purchase lines and the verified flag of purchases, the rights of the
// received-quantity check, and its surplus and shortage report.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_560(Step& s) {
    s.begin("2018.10.10");
    // Purchases there are count as received in full and verified; the index comes only with its
    // column. Only the column is probed: where a table is missing, the dialog says so.
    s.add_column("pirkimai_d", "pird_kiekis", "numeric(14,3)", "0.000",
                 {.table_test = false, .fill = "pird_pirkta", .index = true});
    s.add_column("pirkimai_h", "pirh_gauta_patikrinta", "int", "0", {.table_test = false, .fill = "1", .index = true});
    s.register_right("pirk_iv_gtvirt", text::kConfirmReceivedQuantities, "pirk.iv");
    // Where the purchase returns' own group and right have these ids already, they stay as they are.
    s.register_group("pirkg", text::kReceivedQuantityCheck, "");
    s.register_right("pirkg_na", text::kConfirmReceivedQuantities, "pirkg");
    s.register_right("menu_pirk_pirkgau", text::kMenuReceivedQuantityCheck, "menu.pirk");
    tk::prideti_sab(s, "at_pirk6", "at_pirk6", text::kSurplusShortageReport);
}

}  // namespace upgrade
