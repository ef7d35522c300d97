// The goods group and the second purchase price of supplier price-list lines, and the journal
// procedure.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_564(Step& s) {
    s.begin("2018.11.08");
    v5::price_list_columns(s);
}

}  // namespace upgrade
