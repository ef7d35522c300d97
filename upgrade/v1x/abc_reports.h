#pragma once
// The changes that steps 1.81 and 1.83 make alike: the second makes all of them again.
#include "upgrade/step/step.h"

namespace upgrade {

// Reports of goods purchased and sold in a period and their right, the ABC functions, unit and
// package counts and unit weights of goods, the host's command list, the warranty flag of service
// orders and five settings that must not be null.
void abc_reports_and_counts(Step& s);

}  // namespace upgrade
