// The product search right and the report of goods issued to customers.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_142(Step& s) {
    s.begin();
    s.register_right("menu_ats_paies", "Meniu->Atsargos->Prekių paieška", "menu.ats");
    tk::prideti_sab(s, "at_pard_isd", "at_pard_isd", "Klientams išduotos prekės");
    s.register_right("menu_pard_atask5", "Meniu->Pardavim->Atask->Išduotos prek. klientams", "menu.pard.atask");
}

}  // namespace upgrade
