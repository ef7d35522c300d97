// The service-order columns of 5.62 once more, and the rights of seven stock reports under ids of
// their own.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_563(Step& s) {
    s.begin("2018.11.05");
    v5::service_order_columns(s);
    for (const auto& [id, title] : {
             std::pair{"menu_ats_atask4", "Meniu->Atsargos->Atask.->Prekių likučių Skylės"},
             std::pair{"menu_ats_atask5", "Meniu->Atsargos->Atask.->Prekių likučių Dumblas"},
             std::pair{"menu_ats_atask5a", "Meniu->Atsargos->Atask.->Lėtai judančios prekės"},
             std::pair{"menu_ats_atask6", "Meniu->Atsargos->Atask.->Pr.lik. apyvartumas dienomis"},
             std::pair{"menu_ats_atask12", "Meniu->Atsargos->Atask.->Inventorizacijų ataskaita"},
             std::pair{"menu_ats_atask13", "Meniu->Atsargos->Atask.->Nurašymų ataskaita"},
             std::pair{"menu_ats_atask14", "Meniu->Atsargos->Atask.->Pr.likučiai savikainomis"},
         })
        s.register_right(id, title, "menu.ats.atask");
}

}  // namespace upgrade
