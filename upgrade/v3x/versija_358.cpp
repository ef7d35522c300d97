// A 4 x 7 cm price sticker on the goods screens and the sales receipt.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_358(Step& s) {
    s.begin("2014.07.07");
    for (const char* form : {"akcijos", "at_pre3", "at_pre1", "prekes_dok", "paslaugos_dok"})
        tk::prideti_sab(s, form, "lipdukas_40x70", "Kainos lipdukas 4x7");
    tk::prideti_sab(s, "pard_dok", "pard_sf47", "Pardavimo kvitas");
}

}  // namespace upgrade
