// The progress functions of customer, supplier and production orders in place of their stored
// columns, a note on customer-order lines, and the goods order to a supplier as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/order_progress_586.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_586(Step& s) {
    s.begin("2019.03.12");
    for (const char* script :
         {"\\sql\\f_uzspd_parduota_586.sql", "\\sql\\f_uzsakp_parduota_586.sql", "\\sql\\f_uzsgd_pagaminta_586.sql",
          "\\sql\\f_uzsgd_parduota_586.sql", "\\sql\\f_uzsak_operac_586.sql", "\\sql\\f_uzstd_nupirkta_586.sql",
          "\\sql\\f_uzspd_uzsakytat_586.sql", "\\sql\\f_uzsakg_586.sql", "\\sql\\f_uzsakp_586.sql", "\\sql\\f_uzsakt_586.sql"})
        s.run_script(script);
    keep_as_old_586(s, "uzsakymaip_d", "uzspd_parduota", "DF__uzsakymai__uzspd__7E643E2D");
    keep_as_old_586(s, "uzsakymaig_d", "uzsgd_pagaminta", "DF__uzsakymai__uzsgd__004C869F");
    keep_as_old_586(s, "uzsakymaig_d", "uzsgd_parduota", "DF__uzsakymai__uzsgd__1DFCE517");
    keep_as_old_586(s, "uzsakymait_d", "uzstd_nupirkta", "DF__uzsakymai__uzstd__7C7BF5BB");
    // The history triggers name the renamed columns: made again at once, without a line.
    s.rebuild_history_triggers({.line = Line::none()});
    s.add_column("uzsakymaip_d", "uzspd_pastaba", "char(254)", "''");
    s.run_script("\\sql\\p_uzsakp1_sukurti_586.sql");
    s.rebuild_history_triggers();
    tk::prideti_sab(s, "uzsakt_dok", "xls_uzsakt_dok4", text::kSupplierOrderSpreadsheet);
}

}  // namespace upgrade
