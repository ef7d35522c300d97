// The rights group and the entry right of the received-quantity check under ids of their own, and
// its surplus and shortage report on the check's two screens.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_561(Step& s) {
    s.begin("2018.10.20");
    s.register_right("pirk_iv_gtvirt", text::kConfirmReceivedQuantities, "pirk.iv");
    s.register_group("pirkgau", text::kReceivedQuantityCheck, "");
    s.register_right("pirkgau_na", text::kConfirmReceivedQuantities, "pirkgau");
    s.register_right("menu_pirk_pirkgau", text::kMenuReceivedQuantityCheck, "menu.pirk");
    for (const char* form : {"at_pirk6", "pirkgau", "pirkgauiv"})
        tk::prideti_sab(s, form, "at_pirk6", text::kSurplusShortageReport);
}

}  // namespace upgrade
