// The customers' coordinates char(80) again where their width is another, keeping a default; the
// acceptance of a service order.
#include "toolkit/templates.h"
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_742(Step& s) {
    s.begin("2022.11.30");
    v7::sales_for_shipping(s);
    // The default dropped, the alteration and the default added again are one unit.
    s.unit([&] {
        s.change_width("klientai", "kln_koordinates", 80, "char(80) COLLATE Lithuanian_CI_AS",
                       {.probe = WidthProbe::Chars, .default_again = "' '"});
    });
    tk::prideti_sab(s, "serv_dok", "serv_dok17", "Serviso užsakymo priėmimas");
}

}  // namespace upgrade
