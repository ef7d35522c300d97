// The customer-operations report with its right.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_375(Step& s) {
    s.begin("2014.11.03");
    tk::prideti_sab(s, "kln_operac", "kln_operac", "Kliento operacijos");
    s.register_right("kln_oper", "Klientai -> Operacijos", "kln");
}

}  // namespace upgrade
