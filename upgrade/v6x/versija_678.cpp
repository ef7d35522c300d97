// The issued-goods procedure, and the advance invoice of 6.77 again.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_678(Step& s) {
    s.begin("2021.05.05");
    s.run_script("\\sql\\p_isduotos_prekes2_678.sql");
    v647::advance_invoice(s);
}

}  // namespace upgrade
