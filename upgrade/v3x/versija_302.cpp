// A stock-balances report.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_302(Step& s) {
    s.begin("2013.01.29");
    tk::prideti_sab(s, "at_pre_lik", "at_pre_lik3", "Prekių likučiai sandėliuose");
}

}  // namespace upgrade
