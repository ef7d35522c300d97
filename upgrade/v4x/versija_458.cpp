// A stock balances list and a sales invoice for payment without VAT.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_458(Step& s) {
    s.begin("2016.06.08");
    layouts::register_all(s, {{"prekes", "pre6", "Prekių likučių sąrašas (6)"},
                              {"pard_dok", "pard_sf64", "Sąskaita faktūra apmokėjimui be PVM"}});
}

}  // namespace upgrade
