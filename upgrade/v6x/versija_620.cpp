// The issued-quantity function.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_620(Step& s) {
    s.begin("2019.10.08");
    v6::run_scripts(s, {"f_isduotas_kiekis_620"});
}

}  // namespace upgrade
