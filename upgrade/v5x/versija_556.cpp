// The change-history triggers, made again from each table's columns.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_556(Step& s) {
    s.begin("2018.08.21");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
