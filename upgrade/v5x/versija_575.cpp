// An invoice template of sales.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_575(Step& s) {
    s.begin("2018.12.19");
    tk::prideti_sab(s, "pard_dok", "pard_sf76", text::kInvoice76);
}

}  // namespace upgrade
