// The quantity repairs again, the sales that have no warehouse deleted, the warehouse codes of the
// documents in the catalogue's form and the promotion line of a price tag.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_649(Step& s) {
    s.begin("2020.06.15");
    v647::sales_without_warehouse(s);
}

}  // namespace upgrade
