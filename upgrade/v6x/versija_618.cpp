// The FIFO procedure of 6.18 and the line triggers of 6.16 again.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_618(Step& s) {
    s.begin("2019.09.30");
    v6::run_scripts(s, {"p_fifas1_618"});
    v6::line_trigger_scripts(s, v6::LineTriggerOrder::ByLineDate, "616");
}

}  // namespace upgrade
