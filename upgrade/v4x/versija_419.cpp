// The detailed analytic report of the chart of accounts.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_419(Step& s) {
    s.begin("2015.08.27");
    tk::prideti_sab(s, "at_spl_analitine", "at_analitine_spl1", "Sąskaitų plano analitinė ataskaita su korespondencija");
}

}  // namespace upgrade
