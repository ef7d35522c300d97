// The colour a promotion is shown in and the warehouse it applies to.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_339(Step& s) {
    s.begin("2013.12.10");
    s.add_column("akcijos_h", "akch_spalva", "int", "0");
    // Null: the promotion names no warehouse.
    s.add_column("akcijos_h", "akch_san_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("akcijos_h", "akch_san_id");
    s.add_foreign_key("akcijos_h", "akch_san_id", "sandeliai", "san_id");
    s.run_script("\\sql\\f_bz_koresp_339.sql");
    s.run_script("\\sql\\f_akc_spalva_339.sql");
    s.run_script("\\sql\\f_pre_akc_spalva_339.sql");
}

}  // namespace upgrade
