// The FIFO procedure of 5.12 once more, its service invoice again and the sorted turnover sheet of
// the chart of accounts.
#include "toolkit/templates.h"
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_513(Step& s) {
    s.begin("2017.03.23");
    s.run_script(v5::kFifo512);
    v5::service_invoice_work_in_one_line(s);
    tk::prideti_sab(s, "at_spl_info", "at_spl_info1", "Sąskaitų plano apyvartos žiniaraštis (surūšiuotas)");
}

}  // namespace upgrade
