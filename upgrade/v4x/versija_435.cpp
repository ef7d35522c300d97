// Sales invoices with the firm's logo and for a pre-printed form, and the stock balances at a date.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_435(Step& s) {
    s.begin("2016.01.16");
    layouts::register_all(s, {{"pard_dok", "pard_sf61", "PVM sąskaita faktūra su įmonės logotipu"},
                              {"pard_dok", "pard_sf61a", "PVM sąskaita faktūra spausdinimui ant blanko"},
                              {"prekes", "pre5", text::kStockAtDate}});
}

}  // namespace upgrade
