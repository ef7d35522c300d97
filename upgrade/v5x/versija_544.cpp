// The overdue-debt functions of customers and suppliers.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_544(Step& s) {
    s.begin("2018.01.31");
    s.run_script("\\sql\\f_skolap_term_544.sql");
    s.run_script("\\sql\\f_skolat_term_544.sql");
}

}  // namespace upgrade
