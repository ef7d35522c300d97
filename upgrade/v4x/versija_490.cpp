// The residual-value functions and the templates of 4.89 again, and the goods write-off act.
#include "upgrade/v4x/steps.h"
#include "upgrade/v4x/templates_484.h"

namespace upgrade {

void versija_490(Step& s) {
    s.begin("2016.12.14");
    scripts_489(s);
    templates_490(s);
}

}  // namespace upgrade
