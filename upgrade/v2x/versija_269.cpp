// The goods label of 63 by 35 mm on the goods report screen.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_269(Step& s) {
    s.begin("2012.05.18");
    tk::prideti_sab(s, "at_pre1", "lipdukas1_63x35", "Prekių lipdukai 63x35 mm");
}

}  // namespace upgrade
