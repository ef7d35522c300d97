// The item list with balances, last purchase and supplier, as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_495(Step& s) {
    s.begin("2017.01.11");
    tk::prideti_sab(s, "prekes", "xls_pre7", "Prekių sąrašas su likučiais, paskutiniu pirkimu ir tiekėju (Excel)");
}

}  // namespace upgrade
