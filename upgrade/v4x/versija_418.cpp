// Sales and service orders made with a customer card, and two server functions again.
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_418(Step& s) {
    s.begin("2015.08.19");
    s.add_column("pardavimai_h", "parh_su_kortele", "int", "(0)", {.index = true});
    s.add_column("servisas_h", "serh_su_kortele", "int", "(0)", {.index = true});
    v4::run_scripts(s, v4::kScripts418);
}

}  // namespace upgrade
