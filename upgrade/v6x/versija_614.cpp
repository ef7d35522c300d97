// The purchased quantity of supplier-order lines, the sold percentage of every customer order, and
// the change-history triggers.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_614(Step& s) {
    s.begin("2019.09.18");
    v6::run_scripts(s, {"f_uzstd_nupirkta_kiekis_614"});
    s.say("Sutvarkomos pardavimo uzsakymo spalvos(pardavimai)");
    v6::order_percentages(s, v6::kSold, false);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
