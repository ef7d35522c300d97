// Empty cash-register receipts deleted, the receipt lines' change columns, the first change-history
// triggers, the links of receipts and their lines to their sale with index and key, and the row tags
// of receipts, sales and purchases.
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_531(Step& s) {
    s.begin("2017.10.17");
    s.say("trinami POS_H tušti įrašai");
    // A receipt with any amount null stays: its sum is null.
    s.exec("DELETE FROM pos_h WHERE posh_pradetas IS NULL AND posh_baigtas IS NULL AND "
           "posh_grynais + posh_kortele + posh_moketi + posh_grazinti = 0 AND "
           "NOT EXISTS (SELECT 1 FROM pos_d WHERE posd_posh_id = pos_h.posh_id)");
    s.unit([&] { s.add_column("pos_d", ColumnDef{"posd_koregavo", "char(10)", Null, "' '"}, {.table_test = false, .fill = "''"}); });
    s.add_column("pos_d", ColumnDef{"posd_rdata", "datetime"}, {.table_test = false});
    // Every trigger reads its table's changed-by column, so the two columns above come first.
    s.rebuild_history_triggers();
    s.add_column("pos_h", ColumnDef{"posh_parh_id", "char(10)"});
    s.add_index("pos_h", "posh_parh_id");
    s.add_foreign_key("pos_h", "posh_parh_id", "pardavimai_h", "parh_id");
    s.add_column("pos_d", ColumnDef{"posd_pard_id", "char(10)"});
    s.add_index("pos_d", "posd_pard_id");
    s.add_foreign_key("pos_d", "posd_pard_id", "pardavimai_d", "pard_id");
    add_row_tags(s, {{"pos_h", "posh_sys2015"}, {"pos_d", "posd_sys2015"}, {"pardavimai_h", "parh_sys2015"},
                     {"pardavimai_d", "pard_sys2015"}, {"pirkimai_h", "pirh_sys2015"}, {"pirkimai_d", "pird_sys2015"}});
}

}  // namespace upgrade
