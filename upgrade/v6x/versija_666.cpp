// The item lists of 6.65 again; the supplier price list of a customer-order line.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_666(Step& s) {
    s.begin("2021.02.08");
    v647::templates_664(s, true);
    s.add_column("uzsakymaip_d", "uzspd_kaith_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("uzsakymaip_d", "uzspd_kaith_id");
    s.add_foreign_key("uzsakymaip_d", "uzspd_kaith_id", "kainynai_tiek_h", "kaith_id");
    s.run_script("\\sql\\p_uzsakp1_sukurti_666.sql");
}

}  // namespace upgrade
