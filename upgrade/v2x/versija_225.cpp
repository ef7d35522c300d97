// The goods of a purchase and a supplier order as spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_225(Step& s) {
    s.begin("2011.08.28");
    tk::prideti_sab(s, "pirk_dok", "xls_pirk_dok", "Pirkimo prekės (Excel)");
    tk::prideti_sab(s, "uzsakt_dok", "xls_uzsakt_dok1", "Užsakymas tiekėjui (Excel)");
}

}  // namespace upgrade
