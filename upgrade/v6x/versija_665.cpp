// The item lists of 6.64 again and the item list with English names.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_665(Step& s) {
    s.begin("2021.02.04");
    v647::templates_664(s, true);
}

}  // namespace upgrade
