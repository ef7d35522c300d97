// The stock fixer; a customer's debt in the books; the right to the advances menu.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_689(Step& s) {
    s.begin("2021.07.27");
    tk::tvarkyti_likuciai(s);
    s.run_script("\\sql\\f_kln_buh_skola_689.sql");
    s.run_script("\\sql\\p_kln_buh_skola_689.sql");
    s.register_right("menu_mok_mok5", "Menu->Mokejimai->avansai", "menu.mok");
}

}  // namespace upgrade
