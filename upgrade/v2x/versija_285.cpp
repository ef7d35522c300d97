// Two variants of the sales invoice, and the workstation's own copies of settings 91 and 92.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_table.h"

namespace upgrade {

void versija_285(Step& s) {
    s.begin("2012.10.22");
    tk::prideti_sab(s, "pard_dok", "pard_sf1a", "PVM sąskaita faktūra (1a)");
    tk::prideti_sab(s, "pard_dok", "pard_sf4a", "PVM sąskaita faktūra su nuolaida (4a)");
    add_user_number_fields(s, {{"PARAL_1", s.setting("para_91")}, {"PARAL_2", s.setting("para_92")}});
}

}  // namespace upgrade
