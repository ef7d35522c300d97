// Signal stock levels of products and of their per-warehouse rows, the product name widened to 80,
// the report of signal levels and its right.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/widen_product_column.h"

namespace upgrade {

void versija_127(Step& s) {
    s.begin();
    s.add_column("prekes", "pre_likutis_signal", "numeric(14,3)", "0");
    s.add_column("likuciai", "lik_likutis_signal", "numeric(14,3)", "0");
    widen_product_column(s, {"pre_pav", 80, "char(80)", "IX_pre_pav", "pre_pav"});
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik1", text::kSignalStockLevels);
    s.register_right("menu_ats_atask2", "Meniu -> Atsargos -> Ataskaitos ->Pr.likučiai", "menu.ats.atask");
}

}  // namespace upgrade
