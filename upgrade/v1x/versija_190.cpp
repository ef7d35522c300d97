// Setting 83 to 'A', and the payment functions of sales and service orders and the cash-register
// number function.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_190(Step& s) {
    s.begin("2011.03.10");
    s.exec("UPDATE para SET para_83 = 'A'");
    s.run_script("\\sql\\f_serv_mok_190.sql");
    s.run_script("\\sql\\f_pard_mok_190.sql");
    s.run_script("\\sql\\f_eka_nr_190.sql");
}

}  // namespace upgrade
