// The line dates of 6.16, and on every run the header's date for the stock lines still without one;
// the FIFO procedure and the line triggers of 6.16; the change-history triggers.
#include "upgrade/v6x/line_dates_616.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_617(Step& s) {
    s.begin("2019.09.27");
    v6::line_dates(s, true);
    v6::fifo_and_line_triggers_616(s);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
