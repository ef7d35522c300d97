// The VAT reports of suppliers and of buyers as spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_670(Step& s) {
    s.begin("2021.03.08");
    tk::prideti_sab(s, "at_tpvm", "xls_tpvm", "Tiekėjų PVM ataskaita (Excel)");
    tk::prideti_sab(s, "at_ppvm", "xls_ppvm", "Pirkėjų PVM ataskaita (Excel)");
}

}  // namespace upgrade
