// The scripts and spreadsheets of 7.17 again, and a product label 38 x 25.
#include "toolkit/templates.h"
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_718(Step& s) {
    s.begin("2022.02.17");
    v7::scripts_and_templates_717(s);
    tk::prideti_sab(s, "at_pre1", "lipdukas_38x25", "Prekės lipdukas 38x25");
}

}  // namespace upgrade
