// The FIFO procedures, the view of stock movements and the header-date triggers; bar codes without
// leading blanks; the employees' debt entries since 2018 paired anew.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_625(Step& s) {
    s.begin("2019.10.22");
    v6::run_scripts(s, {"p_fifas1_625", "p_fifas_mini_625", "v_prekiu_judejimas_625"});
    v6::header_date_trigger_scripts(s, "625");
    v6::trim_bar_codes(s);
    v6::repair_employee_pairing(s);
}

}  // namespace upgrade
