// The FIFO recompute and four quantity and stock functions made again; the FIFO layers clustered
// by item again, with their key as a nonclustered primary key.
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_478(Step& s) {
    s.begin("2016.10.27");
    for (const char* f : {"\\sql\\p_fifas1_478.sql", "\\sql\\f_graz_pirk_kiekis_478.sql", "\\sql\\f_graz_pard_kiekis_478.sql",
                          "\\sql\\f_graz_serv_kiekis_478.sql", "\\sql\\f_pirk_lik_478.sql"})
        s.run_script(f);
    fifo_key_layout(s);
}

}  // namespace upgrade
