// Stock analysis: null prices made 0, the sales-speed and income functions, three stock reports
// and their rights.
#include "toolkit/templates.h"
#include "upgrade/v1x/null_prices.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_140(Step& s) {
    s.begin();
    zero_null_prices(s, {"a", "ap", "b", "bp", "c", "cp"});
    s.run_script("\\sql\\f_greitis_140.sql");
    s.run_script("\\sql\\f_paj_nuo_140.sql");
    tk::prideti_sab(s, "at_skyles", "at_skyles", "Prekių likučių skylės");
    tk::prideti_sab(s, "at_dumblas", "at_dumblas", "Nejudančios prekės");
    tk::prideti_sab(s, "at_apyvartumas", "at_apyvartumas", "Atsargų apyvartumas dienomis");
    // Ids of the purchase-report family in the stock-report group, as the version has them.
    s.register_right("menu_pirk_atask4", "Meniu->Atsargos.->\"Skylės\"", "menu.ats.atask");
    s.register_right("menu_pirk_atask5", "Meniu->Atsargos.->\"dumblas\"", "menu.ats.atask");
    s.register_right("menu_pirk_atask6", "Meniu->Atsargos.->Apyvartumas", "menu.ats.atask");
}

}  // namespace upgrade
