// The FIFO procedure again and the service invoice with its work in one line.
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_512(Step& s) {
    s.begin("2017.03.06");
    s.run_script(v5::kFifo512);
    v5::service_invoice_work_in_one_line(s);
}

}  // namespace upgrade
