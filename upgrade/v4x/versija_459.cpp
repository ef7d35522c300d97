// A delivery note and a purchase order in English, and the purchase order as a spreadsheet.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_459(Step& s) {
    s.begin("2016.06.13");
    layouts::register_all(s, {{"pard_dok", "pard_sf65", "Delivery note (važtaraštis anglų k.)"},
                              {"uzsakt_dok", "uzsakt_dok5", "Purchase order (užsakymas tiekėjui anglų k.)"},
                              {"uzsakt_dok", "xls_uzsakt_dok3", "Užsakymas tiekėjui (3) (Excel)"}});
}

}  // namespace upgrade
