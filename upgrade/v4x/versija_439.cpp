// The fulfilment of planned service assignments at a date.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_439(Step& s) {
    s.begin("2016.02.05");
    tk::prideti_sab(s, "at_serv_plan", "at_serv_plan1", text::kPlannedServiceWork);
}

}  // namespace upgrade
