// The product triggers of sale and purchase lines again.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_643(Step& s) {
    s.begin("2020.04.09");
    v6::run_scripts(s, {"tr_pard_pre_id_643", "tr_pird_pre_id_643"});
}

}  // namespace upgrade
