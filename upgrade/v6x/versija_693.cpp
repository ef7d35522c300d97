// The customer-order procedures again and the FIFO procedure; sale-return lines take the prices of
// the FIFO layers they made.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_693(Step& s) {
    s.begin("2021.09.14");
    v647::order_procedures_692(s);
    s.run_script("\\sql\\p_fifas1_693.sql");
    s.say("Tvarko pardavimo grazinimo savikainas");
    // One statement for every line: where a line made several layers the last one the server reads
    // decides, as a statement per layer in that order would leave it.
    s.exec("UPDATE pardavimaig_d SET pargd_pirk = f.fif_pirk, pargd_pirkp = f.fif_pirkp, pargd_savik = f.fif_savik, "
           "pargd_savikp = f.fif_savikp FROM pardavimaig_d JOIN (SELECT fif_iskur_id, fif_pre_id, fif_pirk, fif_pirkp, "
           "fif_savik, fif_savikp, ROW_NUMBER() OVER (PARTITION BY fif_iskur_id, fif_pre_id ORDER BY fif_id DESC) AS n "
           "FROM fifas WHERE fif_iskur = 'PS') f ON f.n = 1 AND pardavimaig_d.pargd_id = f.fif_iskur_id AND "
           "pardavimaig_d.pargd_pre_id = f.fif_pre_id");
}

}  // namespace upgrade
