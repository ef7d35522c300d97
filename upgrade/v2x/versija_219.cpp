// Goods sold in a period, longer titles of rights and the right of that report, the turnover sheet.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_219(Step& s) {
    s.begin("2011.07.31");
    tk::prideti_sab(s, "at_pard5", "at_pard5", "Parduotos prekės per periodą");
    s.change_width("teisiu_formos", "teif_pav", 80, "char(80) COLLATE Lithuanian_CI_AS NULL", {.probe = WidthProbe::Chars});
    s.register_right("menu_pard_atask6a", "Meniu->Pardavim->Atask->Parduotos prekes per periodą", "menu.pard.atask");
    tk::prideti_sab(s, "at_spl_info", "at_spl_info", "Sąskaitų plano apyvartos žiniaraštis");
}

}  // namespace upgrade
