// The list of products with each warehouse apart, as a spreadsheet. The version shipped with the
// banner of 5.49.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_550(Step& s) {
    s.begin("2018.05.25");
    tk::prideti_sab(s, "prekes", "xls_pre9", "Prekių sąrašas pagal sandėlius (Excel)");
}

}  // namespace upgrade
