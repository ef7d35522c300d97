// Everything of step 1.81 once more.
#include "upgrade/v1x/abc_reports.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_183(Step& s) {
    s.begin("2011.02.18");
    abc_reports_and_counts(s);
}

}  // namespace upgrade
