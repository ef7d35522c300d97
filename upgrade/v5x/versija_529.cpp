// The purchase documents as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_529(Step& s) {
    s.begin("2017.10.04");
    tk::prideti_sab(s, "pirkimai", "xls_pirk4", "Pirkimo dokumentai (Excel)");
}

}  // namespace upgrade
