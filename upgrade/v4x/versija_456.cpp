// The cost object of a payment line.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_456(Step& s) {
    s.begin("2016.05.25");
    s.add_column("mokejimai_d", "mokd_obj_id", "char(10)", "");
    s.add_index("mokejimai_d", "mokd_obj_id");
    s.add_foreign_key("mokejimai_d", "mokd_obj_id", "objektai", "obj_id");
}

}  // namespace upgrade
