#pragma once
// The flag <prefix>_poz (1 for every row there is) of the document headers, users and FIFO lots.
#include <string_view>

#include "upgrade/step/step.h"

namespace upgrade {

// Adds the flag to the table (without the table test, so a missing table shows the dialog) and
// its index named like it (with the table test), the index tried also when the column was there.
void add_poz_flag(Step& s, std::string_view table, std::string_view column);

}  // namespace upgrade
