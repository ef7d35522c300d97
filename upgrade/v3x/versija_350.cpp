// The English name of goods groups and two rights of the stock reports.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_350(Step& s) {
    s.begin("2014.04.07");
    tk::prideti_sab(s, "pirk_dok", "pirk_dok2", text::kPurchaseDocument2);
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("pgrupes", "pgr_pav_en", "char(50)", "", {.fill_nulls = false}))
            s.exec_unchecked("UPDATE pgrupes SET pgr_pav_en = '' WHERE pgr_pav_en IS NULL");
    });
    s.register_right("menu_ats_atask9", "Meniu->Atsargos->Atask.->Užstatinė tara", "menu.ats.atask");
    s.register_right("menu_ats_atask10", "Meniu->Atsargos->Atask.->Sign.lik.", "menu.ats.atask");
}

}  // namespace upgrade
