// Demand analysis: the minimum quantity of a product, the sales-speed function, its report and
// menu right.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_137(Step& s) {
    s.begin();
    s.add_column("prekes", "pre_min_kiekis", "numeric(14,3)", "0");
    s.run_script("\\sql\\f_greitis_137.sql");
    tk::prideti_sab(s, "at_pirk1", "at_pirk1", "Prekių poreikio analizė");
    s.register_right("menu_pirk_atask3", "Meniu->Pirkimai->Atask.->Poreikių analizė", "menu.pirk.atask");
}

}  // namespace upgrade
