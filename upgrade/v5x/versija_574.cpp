// The commercial offer from a customer order again.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_574(Step& s) {
    s.begin("2018.12.17");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf62", text::kOfferFromOrder);
}

}  // namespace upgrade
