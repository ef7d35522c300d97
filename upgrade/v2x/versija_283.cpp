// The users' card codes, the invoice with the firm's logo and a second stock-taking list.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_283(Step& s) {
    s.begin("2012.09.19");
    s.run_script("\\sql\\f_pirk_lik_283.sql");
    s.add_column("useriai", "user_kortele", "varchar(25)", "' '");
    tk::prideti_sab(s, "pard_dok", "pard_sf37", "PVM sąskaita faktūra su firmos logotipu (37)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf37", "PVM sąskaita faktūra su firmos logotipu (37)");
    tk::prideti_sab(s, "inv_dok", "inv_saras4", "Inventorizacijos sąrašas (4)");
}

}  // namespace upgrade
