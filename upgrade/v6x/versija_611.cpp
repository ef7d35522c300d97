// The payment numbering function again.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_611(Step& s) {
    s.begin("2019.08.23");
    v6::run_scripts(s, {"f_mok_nr_611"});
}

}  // namespace upgrade
