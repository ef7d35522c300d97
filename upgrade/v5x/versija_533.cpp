// Row tags of transfers, purchase and sale returns, payments, stock-takes and of order tables where
// a database has them.
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_533(Step& s) {
    s.begin("2017.11.03");
    add_row_tags(s, {{"perkelimai_h", "perh_sys2015"}, {"perkelimai_d", "perd_sys2015"},
                     {"pirkimaig_h", "pirgh_sys2015"}, {"pirkimaig_d", "pirgd_sys2015"},
                     {"pardavimaig_h", "pargh_sys2015"}, {"pardavimaig_d", "pargd_sys2015"},
                     {"mokejimai_h", "mokh_sys2015"}, {"mokejimai_d", "mokd_sys2015"},
                     {"inventorizacija_h", "invh_sys2015"}, {"inventorizacija_d", "invd_sys2015"},
                     {"uzsakymai_h", "uzsh_sys2015"}, {"uzsakymai_d", "uzsd_sys2015"}});
}

}  // namespace upgrade
