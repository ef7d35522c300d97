// The stock balances report and the write-off act of spare parts with VAT.
#include "upgrade/v4x/steps.h"
#include "upgrade/v4x/templates_484.h"

namespace upgrade {

void versija_488(Step& s) {
    s.begin("2016.12.02");
    stock_and_write_off_templates(s);
}

}  // namespace upgrade
