// Advances dated as their documents once more, and the four functions of last prices.
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_519(Step& s) {
    s.begin("2017.05.27");
    v5::advance_dates(s);
    for (const char* script : {"\\sql\\f_savik_pask_519.sql", "\\sql\\f_savikp_pask_519.sql", "\\sql\\f_pirk_pask_519.sql",
                               "\\sql\\f_pirkp_pask_519.sql"})
        s.run_script(script);
}

}  // namespace upgrade
