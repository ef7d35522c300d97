// The debt functions of customers and suppliers, with and without their terms.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_633(Step& s) {
    s.begin("2019.12.05");
    v6::run_scripts(s, {"f_skolat_633", "f_skolap_633", "f_skolap_term_633", "f_skolat_term_633"});
}

}  // namespace upgrade
