// The registrations of 4.27 once more (nothing is added where 4.27 ran).
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_428(Step& s) {
    s.begin("2015.10.22");
    v4::waybill_and_price_tags(s);
}

}  // namespace upgrade
