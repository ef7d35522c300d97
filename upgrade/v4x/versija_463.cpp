// The issued flag of write-offs, indexed in the run that adds it.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_463(Step& s) {
    s.begin("2016.07.01");
    // The index belongs to the run that adds the column: both go in, or neither.
    s.add_column("nurasymai_h", "nurh_isduota", "int", "(0)", {.index = true});
}

}  // namespace upgrade
