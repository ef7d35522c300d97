// A sales invoice in English and a goods turnover statement at price A; the FIFO recompute made
// again.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_336(Step& s) {
    s.begin("2013.10.29");
    layouts::register_all(s, {layouts::kSaleEnglish, layouts::kTurnoverPriceA});
    s.run_script("\\sql\\p_fifas1_336.sql");
}

}  // namespace upgrade
