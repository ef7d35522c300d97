// The cancelled flag of customer-order lines, and the customer-order function.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_732(Step& s) {
    s.begin("2022.09.21");
    s.add_column("uzsakymaip_d", "uzspd_atsaukta", "int", "0", {.table_test = false, .fill_nulls = false});
    s.add_index("uzsakymaip_d", "uzspd_atsaukta");
    // Lines written later without the flag get it on the next run too.
    s.exec("UPDATE uzsakymaip_d SET uzspd_atsaukta = 0 WHERE uzspd_atsaukta IS NULL");
    s.run_script("\\sql\\f_uzsakp_732.sql");
}

}  // namespace upgrade
