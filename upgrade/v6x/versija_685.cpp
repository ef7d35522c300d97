// The stock fixer alone.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_685(Step& s) {
    s.begin("2021.07.07");
    tk::tvarkyti_likuciai(s);
}

}  // namespace upgrade
