// Row tags of write-offs, and of stock-takes where the step before did not give them.
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_534(Step& s) {
    s.begin("2017.11.08");
    add_row_tags(s, {{"nurasymai_h", "nurh_sys2015"}, {"nurasymai_d", "nurd_sys2015"},
                     {"inventorizacija_h", "invh_sys2015"}, {"inventorizacija_d", "invd_sys2015"}});
}

}  // namespace upgrade
