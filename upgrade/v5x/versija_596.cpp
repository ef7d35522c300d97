// The goods sold with the customers' details as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_596(Step& s) {
    s.begin("2019.05.23");
    tk::prideti_sab(s, "at_pard5", "xls_at_pard5", "Parduotos prekės su klientų duomenimis (Excel)");
}

}  // namespace upgrade
