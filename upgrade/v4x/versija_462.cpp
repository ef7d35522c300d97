// The administrator flag of users where it is still missing.
#include "upgrade/v4x/administrator_flag_461.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_462(Step& s) {
    s.begin("2016.06.29");
    administrator_flag_461(s);
}

}  // namespace upgrade
