// The rights of the customers menu and of the customer and purchase documents; two labels and a
// transfer's waybill.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_725(Step& s) {
    s.begin("2022.05.19");
    v7::rights_and_templates_725(s);
}

}  // namespace upgrade
