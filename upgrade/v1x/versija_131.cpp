// The product name widened to 100, and the stock and production reports with their rights.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/widen_product_column.h"

namespace upgrade {

void versija_131(Step& s) {
    s.begin();
    widen_product_column(s, {"pre_pav", 100, "char(100) COLLATE Lithuanian_CI_AS", "IX_pre_pav", "pre_pav"});
    tk::prideti_sab(s, "at_pre_apyv1", "at_pre_apyv1", text::kDetailedTurnover);
    s.register_right("menu_ats_atask3", "Meniu->Atsargos->Atask.->Prekių apyv.(detalus)", "menu.ats.atask");
    tk::prideti_sab(s, "at_gamyb_dar", "at_gam_darb", text::kProductionWork);
    s.register_right("menu_gam1_atask3", "Meniu->Gamyba->Atask.->Darbuotojų darbai", "menu.gam1.atask");
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik2", text::kBelowCriticalStock);
}

}  // namespace upgrade
