// A transfer as the receiving warehouse sees it, three menu rights and the report of receipts and
// write-offs.
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_641(Step& s) {
    s.begin("2020.03.23");
    v6::registrations_641(s);
}

}  // namespace upgrade
