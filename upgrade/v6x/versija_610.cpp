// Stray components of assembly documents go: a component of no output line that is no additional one.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_610(Step& s) {
    s.begin("2019.08.20");
    s.exec("DELETE FROM gamyba_z WHERE gamz_gamp_id IS NULL AND gamz_papildoma = 0 AND gamz_gamh_id IN "
           "(SELECT gamh_id FROM gamyba_h WHERE gamh_suk1_isk2 = 1)");
}

}  // namespace upgrade
