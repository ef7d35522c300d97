#pragma once
// The three templates that step 5.76 registers and step 5.77 registers again: the invoice 76, the
// sales list and the goods of a stock-take with their bar codes and stock.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/step/step.h"

namespace upgrade {

inline void templates_576(Step& s) {
    tk::prideti_sab(s, "pard_dok", "pard_sf76", text::kInvoice76);
    tk::prideti_sab(s, "at_pard17", "at_pard17", text::kSalesList);
    tk::prideti_sab(s, "inv_dok", "inv_saras5", text::kGoodsWithBarcodesAndStock);
}

}  // namespace upgrade
