// The debt functions of customers and suppliers, with and without payment terms, again.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_355(Step& s) {
    s.begin("2014.05.13");
    for (const char* f : {"\\sql\\f_skolap_355.sql", "\\sql\\f_skolat_355.sql", "\\sql\\f_skolap_term_355.sql",
                          "\\sql\\f_skolat_term_355.sql"})
        s.run_script(f);
}

}  // namespace upgrade
