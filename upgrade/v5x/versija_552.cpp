// The list of suppliers as a spreadsheet (found where 5.51 registered it) and the cargo waybill of a
// purchase return.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_552(Step& s) {
    s.begin("2018.06.14");
    tk::prideti_sab(s, "at_pirk5", "xls_pirk5_kln", text::kSupplierListSpreadsheet);
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok7", "Krovinio važtaraštis (prekių grąžinimas tiekėjui)");
}

}  // namespace upgrade
