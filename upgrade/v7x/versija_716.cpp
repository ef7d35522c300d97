// The returned-quantity functions of purchases and sales, and the trial balance as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_716(Step& s) {
    s.begin("2022.01.11");
    s.run_script("\\sql\\f_graz_pirk_kiekis_716.sql");
    s.run_script("\\sql\\f_graz_pard_kiekis_716.sql");
    tk::prideti_sab(s, "at_balansas", "xls_buh_bbalansas", "Bandomasis balansas (xls)");
}

}  // namespace upgrade
