// The advance invoice.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_677(Step& s) {
    s.begin("2021.05.05");
    v647::advance_invoice(s);
}

}  // namespace upgrade
