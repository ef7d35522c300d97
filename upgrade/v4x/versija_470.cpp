// Issued-goods functions, and payments whose only line is an advance take its operation.
#include "upgrade/v4x/advance_operations_470.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_470(Step& s) {
    s.begin("2016.09.14");
    advance_operations_470(s);
}

}  // namespace upgrade
