// The stock reservations repaired, and the spare setting para_134 at eleven characters.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_569(Step& s) {
    s.begin("2018.11.19");
    s.say("Tvarko LIKP");
    tk::tvarkyti_likp(s);
    // Its default stays with it; a column of any other width, a wider one too, is set to 11.
    s.change_width("para", "para_134", 11, "char(11) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
}

}  // namespace upgrade
