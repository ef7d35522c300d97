// The label printer of the workstation where it is still missing.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_table.h"

namespace upgrade {

void versija_221(Step& s) {
    s.begin("2011.08.10");
    add_user_label_printer_field(s);
}

}  // namespace upgrade
