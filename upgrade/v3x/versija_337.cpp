// The FIFO recompute made again and the cross-reference codes indexed.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_337(Step& s) {
    s.begin("2013.11.06");
    s.run_script("\\sql\\p_fifas1_336.sql");
    s.add_index("krosai", "kro_code1");
    s.add_index("krosai", "kro_code2");
}

}  // namespace upgrade
