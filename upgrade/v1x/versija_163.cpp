// Who registered a stock reservation and when; the reservation procedure again.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_163(Step& s) {
    s.begin("2010.11.11");
    s.add_column("lik_panaudotas", "likp_ivede", "char(10)", "('')");
    s.add_column("lik_panaudotas", "likp_idata", "datetime", {});
    s.run_script("\\sql\\p_likp_163.sql");
}

}  // namespace upgrade
