// The finished flag of client events; the header product triggers again; invoices in German and English.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_630(Step& s) {
    s.begin("2019.11.11");
    s.add_column("ivykiai", "ivyk_baigtas", "int", "(0)", {.table_test = false, .index = true});
    v6::header_product_trigger_scripts(s, "629");
    v6::invoices_630(s);
}

}  // namespace upgrade
