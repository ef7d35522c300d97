// The pairs of analogue products cleaned: no product is its own analogue, and of several rows of
// one ordered pair the one with the lowest key stays.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_159(Step& s) {
    s.begin("2010.10.12");
    s.exec("DELETE FROM pre_analogai WHERE prea_pre_id = prea_pre_id_analog");
    s.exec("DELETE FROM pre_analogai WHERE prea_id NOT IN "
           "(SELECT MIN(prea_id) FROM pre_analogai GROUP BY prea_pre_id, prea_pre_id_analog)");
}

}  // namespace upgrade
