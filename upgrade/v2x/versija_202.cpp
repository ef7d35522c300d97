// The preamble only, under the banner of version 2.01.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_202(Step& s) {
    s.say(*banner_text("2.01", "2011.05.07"));
    s.read_settings();
    s.null_price_fix();
}

}  // namespace upgrade
