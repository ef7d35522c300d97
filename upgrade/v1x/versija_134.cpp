// Sales analysis: two invoices with the serial numbers, the turnover and profit reports of goods
// and of customers with their menu rights.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_134(Step& s) {
    s.begin();
    tk::prideti_sab(s, "pard_dok", "pard_sf5", "PVM sąskaita faktūra su logotipu ir serijiniais numeriais");
    tk::prideti_sab(s, "pard_dok", "pard_sf6", "PVM sąskaita faktūra su serijiniais numeriais ir garantija");
    tk::prideti_sab(s, "at_pard1", "at_pard1", "Prekių apyvarta ir pelnas");
    s.register_right("menu_pard_atask3", "Meniu->Pardavimai->Atask.->Prekių apyv,pelnas", "menu.pard.atask");
    tk::prideti_sab(s, "at_pard2", "at_pard2", "Pirkėjų apyvarta ir pelnas");
    s.register_right("menu_pard_atask4", "Meniu->Pardavimai->Atask.->Pirkėjų apyv,pelnas", "menu.pard.atask");
}

}  // namespace upgrade
