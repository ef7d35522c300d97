// The header and line product triggers of 6.31; the invoices of 6.30 again.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_631(Step& s) {
    s.begin("2019.11.13");
    v6::header_product_trigger_scripts(s, "631");
    v6::line_trigger_scripts(s, v6::LineTriggerOrder::ByStock, "631");
    v6::invoices_630(s);
}

}  // namespace upgrade
