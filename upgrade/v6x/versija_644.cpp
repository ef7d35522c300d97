// The purchase-price value of each kind of stock movement.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_644(Step& s) {
    s.begin("2020.04.17");
    v6::run_scripts(s, {"f_pirk_pirk_644", "f_atkel_pirk_644", "f_pardg_pirk_644", "f_invent_in_pirk_644",
                        "f_invent_out_pirk_644", "f_gamyb_in_pirk_644", "f_gamyb_out_pirk_644", "f_isduot_pirk_644",
                        "f_graz_pirk_644", "f_pard_pirk_644", "f_perkel_pirk_644", "f_pirkg_pirk_644",
                        "f_nuras_pirk_644"});
}

}  // namespace upgrade
