// Posting-template lines of account 50 moved to 500.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_256(Step& s) {
    s.begin("2012.03.03");
    // The chart of accounts keeps its rows; only the templates' lines move.
    s.exec("UPDATE autooperacijos_d SET aopd_spl_id = '500' WHERE aopd_spl_id = '50'");
}

}  // namespace upgrade
