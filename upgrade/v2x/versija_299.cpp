// A second form of the report of goods sold in a period. The release announces itself with the
// banner of the version before it.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_299(Step& s) {
    s.say(*banner_text("2.98", "2013.01.05"));
    s.read_settings();
    s.null_price_fix();
    tk::prideti_sab(s, "at_pard5", "at_pard5b", "Parduotos prekės per laikotarpį (2)");
}

}  // namespace upgrade
