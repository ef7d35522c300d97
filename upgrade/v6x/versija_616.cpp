// Every stock line gets a date of its own, its header's date; the FIFO procedure and the line
// triggers; the change-history triggers. The step shipped with the banner of 6.15.
#include "upgrade/v6x/line_dates_616.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_616(Step& s) {
    s.begin("2019.09.23");
    v6::line_dates(s, false);
    v6::fifo_and_line_triggers_616(s);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
