// The change-history rows written with a damaged date text deleted; the history triggers again.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_655(Step& s) {
    s.begin("2020.09.03");
    s.exec("DELETE FROM istorija WHERE ist_old = ?t OR ist_new = ?t", {{"t", std::string("Feb 29 2")}});
    s.rebuild_history_triggers();
}

}  // namespace upgrade
