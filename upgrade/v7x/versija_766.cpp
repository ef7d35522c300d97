// A note of write-off documents.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_766(Step& s) {
    s.begin("2023.05.17");
    s.add_column("nurasymai_h", "nurh_pastaba", "char(254)", "''");
}

}  // namespace upgrade
