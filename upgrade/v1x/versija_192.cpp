// The list of stock balances.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_192(Step& s) {
    s.begin("2011.03.22");
    tk::prideti_sab(s, "prekes", "pre1", text::kStockBalanceList);
}

}  // namespace upgrade
