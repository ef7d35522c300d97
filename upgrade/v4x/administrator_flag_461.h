#pragma once
// The administrator flag of users, which step 4.61 adds and 4.62 adds where it is still missing.
#include "upgrade/step/step.h"

namespace upgrade {

inline void administrator_flag_461(Step& s) { s.add_column("useriai", "user_admin", "int", "(0)"); }

}  // namespace upgrade
