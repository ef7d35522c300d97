// Names of goods categories of 100 characters, and the functions of returned and remaining purchases.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_451(Step& s) {
    s.begin("2016.04.21");
    s.change_width("pkategorijos", "kateg_pav", 100, "varchar(100) COLLATE Lithuanian_CI_AS",
                   {.probe = WidthProbe::Chars, .default_again = "' '", .widen_only = true});
    s.run_script("\\sql\\f_graz_pirk_kiekis_451.sql");
    s.run_script("\\sql\\f_pirk_lik_451.sql");
}

}  // namespace upgrade
