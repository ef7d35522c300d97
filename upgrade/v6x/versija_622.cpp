// The four stored average prices of every product from the server's average-price functions; the
// line triggers and the per-movement FIFO procedure.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_622(Step& s) {
    s.begin("2019.10.17");
    v6::average_prices(s);
    v6::line_trigger_scripts(s, v6::LineTriggerOrder::ByStock, "622");
    v6::run_scripts(s, {"p_fifas_mini_622"});
}

}  // namespace upgrade
