// The reports of customers' and suppliers' debts.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_510(Step& s) {
    s.begin("2017.02.13");
    tk::prideti_sab(s, "at_pskolos", "at_pskolos7", "Pirkėjų skolos");
    tk::prideti_sab(s, "at_tskolos", "at_tskolos7", "Skolos tiekėjams");
}

}  // namespace upgrade
