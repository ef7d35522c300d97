// Registers of internal transfers at sale and at cost prices, and the goods list in two columns.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_289(Step& s) {
    s.begin("2012.11.08");
    tk::prideti_sab(s, "perkelimai", "perk1", "Vidinių perkėlimų registras pardavimo kainomis");
    tk::prideti_sab(s, "perkelimai", "perk2", "Vidinių perkėlimų registras savikaina");
    tk::prideti_sab(s, "prekes", "pre3", "Prekių sąrašas su likučiu ir kaina A (2 stulpeliai)");
}

}  // namespace upgrade
