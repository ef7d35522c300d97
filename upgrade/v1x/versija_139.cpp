// The VAT rate of inventory lines, taken from their products on every run.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_139(Step& s) {
    s.begin();
    s.run_script("\\sql\\p_fifas1_139.sql");
    s.add_column("inventorizacija_d", "invd_pvm", "numeric(6,2)", "0");
    // A line whose product is gone gets null.
    s.exec("UPDATE inventorizacija_d SET invd_pvm = (SELECT p.pre_pvm FROM prekes p WHERE p.pre_id = invd_pre_id)");
}

}  // namespace upgrade
