// Waybill No. 2 with the issued quantities, as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_485(Step& s) {
    s.begin("2016.11.16");
    tk::prideti_sab(s, "pardk_dok", "xls_pardk_dok2", "Važtaraštis Nr. 2 su išduotais kiekiais (Excel)");
}

}  // namespace upgrade
