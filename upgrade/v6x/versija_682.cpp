// Goods sold and not yet delivered, as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_682(Step& s) {
    s.begin("2021.06.01");
    tk::prideti_sab(s, "at_pard18", "xls_at_pard18", "Parduotos, bet dar nepristatytos prekės (Excel)");
}

}  // namespace upgrade
