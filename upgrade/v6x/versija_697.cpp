// A customer's debt in the books and the FIFO procedure; purchase-return lines take the prices of
// the FIFO layers they took.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_697(Step& s) {
    s.begin("2021.10.26");
    s.run_script("\\sql\\f_kln_buh_skola_697.sql");
    s.run_script("\\sql\\p_kln_buh_skola_697.sql");
    s.run_script("\\sql\\p_fifas1_697.sql");
    s.say("Tvarko pirkimo grazinimo savikainas");
    // As in 6.93: where a line took several layers the last one the server reads decides.
    s.exec("UPDATE pirkimaig_d SET pirgd_pirk = f.fif_pirk, pirgd_pirkp = f.fif_pirkp, pirgd_savik = f.fif_savik, "
           "pirgd_savikp = f.fif_savikp FROM pirkimaig_d JOIN (SELECT fif_kur_id, fif_pre_id, fif_pirk, fif_pirkp, "
           "fif_savik, fif_savikp, ROW_NUMBER() OVER (PARTITION BY fif_kur_id, fif_pre_id ORDER BY fif_id DESC) AS n "
           "FROM fifas WHERE fif_kur = 'ST') f ON f.n = 1 AND pirkimaig_d.pirgd_id = f.fif_kur_id AND "
           "pirkimaig_d.pirgd_pre_id = f.fif_pre_id");
}

}  // namespace upgrade
