// Step 5.87 again, and the pro-forma invoice without VAT of a customer order.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/order_progress_586.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_588(Step& s) {
    s.begin("2019.03.19");
    service_and_transfer_progress_587(s);
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf7", text::kProFormaWithoutVat);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
