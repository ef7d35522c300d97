// The balance confirmation in English.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_494(Step& s) {
    s.begin("2017.01.09");
    tk::prideti_sab(s, "at_buh_kln", "at_buh_kln3", "Balanso patvirtinimas (anglų k.)");
}

}  // namespace upgrade
