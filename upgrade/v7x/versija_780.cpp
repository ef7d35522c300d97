// The finished status of customer orders; the customers' debt procedure.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_780(Step& s) {
    s.begin("2023.10.23");
    v7::finished_status(s);
}

}  // namespace upgrade
