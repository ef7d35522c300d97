// Advances marked as coming from the POS or not.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_753(Step& s) {
    s.begin("2023.02.09");
    s.add_column("mok_avansas", "mav_is_pos", "int", "0", {.table_test = false});
    s.add_index("mok_avansas", "mav_is_pos");
    s.exec("UPDATE mok_avansas SET mav_is_pos = 0 WHERE mav_is_pos IS NULL");
    s.run_script("\\sql\\f_operac_uzsak_751.sql");
}

}  // namespace upgrade
