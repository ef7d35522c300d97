// The VAT function of products and the gross purchase and cost-price functions made again;
// para_123 set to -1 where it still holds its default.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_332(Step& s) {
    s.begin("2013.09.19");
    for (const char* script : {"\\sql\\f_pre_pvm_332.sql", "\\sql\\f_savikp_pask_332.sql", "\\sql\\f_savikp_vid_332.sql",
                               "\\sql\\f_pirkp_pask_332.sql", "\\sql\\f_pirkp_vid_332.sql"})
        s.run_script(script);
    s.exec("UPDATE para SET para_123 = -1 WHERE para_123 = 0");
}

}  // namespace upgrade
