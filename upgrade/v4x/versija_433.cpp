// The previous prices of sale lines and the previous totals of sale headers.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_433(Step& s) {
    s.begin("2015.12.23");
    s.add_columns("pardavimai_d", {{"pard_pard_old", "numeric(14,6)", Null, "0.000000"},
                                   {"pard_pardp_old", "numeric(14,6)", Null, "0.000000"}});
    s.add_columns("pardavimai_h", {{"parh_par_pard_old", "numeric(14,4)", Null, "0.0000"},
                                   {"parh_par_pardp_old", "numeric(14,4)", Null, "0.0000"}});
}

}  // namespace upgrade
