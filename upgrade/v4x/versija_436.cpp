// The stock balances at a date once more, and the FIFO procedure.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_436(Step& s) {
    s.begin("2016.01.19");
    tk::prideti_sab(s, "prekes", "pre5", text::kStockAtDate);
    s.run_script("\\sql\\p_fifas1_436.sql");
}

}  // namespace upgrade
