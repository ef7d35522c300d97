// A customer flag of the host's screens: customers there before it hold 0, new ones 1.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_235(Step& s) {
    s.begin("2011.10.04");
    s.add_column("klientai", "kln_ru1", "int", "1", {.fill = "0"});
}

}  // namespace upgrade
