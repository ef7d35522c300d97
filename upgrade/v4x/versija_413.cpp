// The spare settings fields 140 to 149.
#include <string>

#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_413(Step& s) {
    s.begin("2015.08.04");
    // The settings table is there in every database of this age: only the field is probed.
    for (int n = 140; n <= 149; ++n)
        s.add_column("para", "para_" + std::to_string(n), "int", "(0)", {.table_test = false});
}

}  // namespace upgrade
