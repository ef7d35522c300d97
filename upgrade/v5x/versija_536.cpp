// The stock-take tables' row tags put right (a payment's tag name they were given goes), the
// change-history triggers and the payment number function.
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_536(Step& s) {
    s.begin("2017.11.30");
    for (const auto& [table, wrong, right] : {std::tuple{"inventorizacija_h", "mokh_sys2015", "invh_sys2015"},
                                              std::tuple{"inventorizacija_d", "mokd_sys2015", "invd_sys2015"}}) {
        s.drop_column(table, wrong, {.line = lines::kTrinamasLaukas});
        add_row_tag(s, table, right);
    }
    s.rebuild_history_triggers();
    s.run_script("\\sql\\f_mok_nr_536.sql");
}

}  // namespace upgrade
