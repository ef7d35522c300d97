// The cash book.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_450(Step& s) {
    s.begin("2016.04.19");
    tk::prideti_sab(s, "kasa", "kasa1", "Kasos knyga");
}

}  // namespace upgrade
