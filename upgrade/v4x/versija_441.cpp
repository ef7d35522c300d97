// Stock functions of earlier dates, and seven reports as spreadsheets.
#include "upgrade/v4x/spreadsheets_441.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_441(Step& s) {
    s.begin("2016.02.15");
    for (const char* script : {"\\sql\\f_lik_bek_441.sql", "\\sql\\f_lik_savik_bek_441.sql",
                               "\\sql\\f_lik_pirk_bek_441.sql", "\\sql\\f_llik_bek_441.sql"})
        s.run_script(script);
    register_spreadsheets_441(s);
}

}  // namespace upgrade
