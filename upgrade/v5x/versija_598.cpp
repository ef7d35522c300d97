// The purchased quantity as entered, the verification state of purchases, and a further stock signal
// level of products and of their stock rows.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_598(Step& s) {
    s.begin("2019.06.26");
    s.add_column("pirkimai_d", "pird_pirkta_ivestas", "numeric(14,3)", "0.000",
                 {.table_test = false, .fill_nulls = false, .index = true,
                  .then = [&] { s.exec("UPDATE pirkimai_d SET pird_pirkta_ivestas = pird_pirkta"); }});
    s.run_script("\\sql\\f_pirh_sutikrinta_598.sql");
    s.add_column("pirkimai_h", "pirh_sutikrinta", "int", "0",
                 {.table_test = false, .fill_nulls = false, .index = true,
                  .then = [&] { s.exec("UPDATE pirkimai_h SET pirh_sutikrinta = dbo.f_pirh_sutikrinta(pirh_id)"); }});
    s.add_column("prekes", "pre_likutis_signal1", "numeric(14,3)", "0");
    s.add_column("likuciai", "lik_likutis_signal1", "numeric(14,3)", "0");
}

}  // namespace upgrade
