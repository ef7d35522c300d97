// The VAT invoice 77 again, and the promotion colour function re-created.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_592(Step& s) {
    s.begin("2019.04.11");
    tk::prideti_sab(s, "pard_dok", "pard_sf77", text::kInvoice77);
    s.run_script("\\sql\\f_pre_akc_spalva_592.sql");
}

}  // namespace upgrade
