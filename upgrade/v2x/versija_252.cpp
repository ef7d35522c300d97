// Lists of the goods, services and customers that are no longer active.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_252(Step& s) {
    s.begin("2012.02.02");
    tk::prideti_sab(s, "prekes", "pre2", "Neaktyvių prekių sąrašas");
    tk::prideti_sab(s, "paslaugos", "pas2", "Neaktyvių paslaugų sąrašas");
    tk::prideti_sab(s, "klientai", "kln2", "Neaktyvių klientų sąrašas");
}

}  // namespace upgrade
