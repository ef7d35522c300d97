// The stock fixer; a customer's debt in the books again.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_690(Step& s) {
    s.begin("2021.07.30");
    tk::tvarkyti_likuciai(s);
    s.run_script("\\sql\\f_kln_buh_skola_690.sql");
    s.run_script("\\sql\\p_kln_buh_skola_690.sql");
}

}  // namespace upgrade
