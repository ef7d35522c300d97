// The advance kinds of the payment posting templates merged again.
#include "upgrade/v2x/advance_kinds.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_275(Step& s) {
    s.begin("2012.07.04");
    merge_advance_kinds(s);
}

}  // namespace upgrade
