// The distribution of a purchase's goods and the order form to a supplier, as spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_554(Step& s) {
    s.begin("2018.07.31");
    tk::prideti_sab(s, "pirk_dok", "xls_pirk6", "Pirkimo prekių paskirstymas (Excel)");
    tk::prideti_sab(s, "uzsakt_dok", "xls_uzsakt6", "Užsakymo tiekėjui forma (Excel)");
}

}  // namespace upgrade
