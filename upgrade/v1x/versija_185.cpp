// The ABC functions again and the order of goods from a supplier.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_185(Step& s) {
    s.begin("2011.02.20");
    s.run_script("\\sql\\f_pardp_abc_185.sql");
    s.run_script("\\sql\\f_pard_abc_185.sql");
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok1", "Prekių užsakymas tiekėjui");
}

}  // namespace upgrade
