// The server functions of document numbering again.
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_420(Step& s) {
    s.begin("2015.09.01");
    v4::run_scripts(s, v4::kNumbering420);
}

}  // namespace upgrade
