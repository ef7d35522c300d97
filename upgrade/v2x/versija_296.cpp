// The set-price flag of goods.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_296(Step& s) {
    s.begin("2012.12.20");
    s.add_column("prekes", "pre_nustatyta_kaina", "int", "0");
}

}  // namespace upgrade
