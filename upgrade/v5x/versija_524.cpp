// The three templates of 5.23 again, under the same titles.
#include "upgrade/v5x/shared_500.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_524(Step& s) {
    s.begin("2017.07.05");
    v5::templates_523(s);
}

}  // namespace upgrade
