// Null prices of every level made 0.
#include "upgrade/v1x/null_prices.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_147(Step& s) {
    s.begin();
    zero_null_prices(s, {"a", "ap", "b", "bp", "c", "cp", "p", "pp", "s", "sp"});
}

}  // namespace upgrade
