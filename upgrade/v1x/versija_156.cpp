// The order functions again, then the first run of the null-price fix, which from the next
// version on every step runs at its start.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_156(Step& s) {
    s.begin("2010.10.05");
    for (const char* script : {"\\sql\\f_llik_156.sql", "\\sql\\f_uzsakp_156.sql", "\\sql\\f_uzsakt_156.sql",
                               "\\sql\\f_uzsakg_156.sql"})
        s.run_script(script);
    s.null_price_fix();
}

}  // namespace upgrade
