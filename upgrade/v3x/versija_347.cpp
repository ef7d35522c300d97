// The search texts of every service item rebuilt.
#include "toolkit/fixers/fixers.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_347(Step& s) {
    s.begin("2014.03.07");
    s.say("sutvarko paslaugu paieskos lauką");
    // Read in one query and written many a statement: a key that cannot be written still shows its
    // own dialog, one per service item.
    tk::update_pre_paieska_all(s, {}, "pre_tipas = 2");
}

}  // namespace upgrade
