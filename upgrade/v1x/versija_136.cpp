// The stock function f_lik1 made again.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_136(Step& s) {
    s.begin();
    s.run_script("\\sql\\f_lik1_136.sql");
}

}  // namespace upgrade
