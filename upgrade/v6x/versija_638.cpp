// The FIFO procedures of 6.37; the FIFO rows of service items go; acceptance forms, invoices and a
// product label.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_638(Step& s) {
    s.begin("2020.01.28");
    v6::run_scripts(s, {"p_fifas1_637", "p_fifas_mini_637"});
    s.say("trina paslaugas is fifo");
    s.delete_service_items_from_fifo(true);
    v6::templates_638(s);
}

}  // namespace upgrade
