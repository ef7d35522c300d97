// The FIFO recompute procedure again, a goods label and three 7 x 4 cm price tags.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_410(Step& s) {
    s.begin("2015.06.24");
    s.run_script("\\sql\\p_fifas1_399.sql");
    tk::prideti_sab(s, "at_pre1", "lipdukas_30x20", "Prekių lipdukai 30x20");
    tk::prideti_sab(s, "at_pre1", "predok_k11a", text::kPriceTag7x4);
    tk::prideti_sab(s, "at_pre1", "predok_k11b", "Prekės kainos etiketė 7x4 cm (2)");
    tk::prideti_sab(s, "at_pre1", "predok_k11c", "Prekės kainos etiketė 7x4 cm (3)");
}

}  // namespace upgrade
