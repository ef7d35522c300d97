// The clients a user may see (every user gets every client there is now) and the rights group of
// unpaid sales.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_kln.h"

namespace upgrade {

void versija_226(Step& s) {
    s.begin("2011.08.31");
    s.register_group("npard", "Neapmokėti pardavimai", "");
    s.register_right("npard_ivede", "Neapmokėti pardavimai -> Įvedė", "npard");
    // The table with its keys and rows is one unit: the next run looks for the table alone.
    s.unit([&] { create_user_kln(s); });
}

}  // namespace upgrade
