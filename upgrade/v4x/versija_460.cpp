// The product list as a spreadsheet, and the function of goods received and purchased.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_460(Step& s) {
    s.begin("2016.06.21");
    tk::prideti_sab(s, "prekes", "xls_pre6", "Prekių sąrašas (6) (Excel)");
    s.run_script("\\sql\\f_gauta_nupirkta_460.sql");
}

}  // namespace upgrade
