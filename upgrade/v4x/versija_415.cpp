// The VAT invoice with discount; from this version on the preamble leaves the journal numbers that
// are not numerals in the free-number pool.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_415(Step& s) {
    s.begin("2015.08.06");
    tk::prideti_sab(s, "pard_dok", "pard_sf58", text::kInvoiceWithDiscount2);
}

}  // namespace upgrade
