// The FIFO procedure and view again, FIFO rows of consignment sales repaired, the operations
// journals of an item and of short-term assets, a settings flag filled.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_146(Step& s) {
    s.begin();
    s.run_script("\\sql\\p_fifas1_146.sql");
    s.run_script("\\sql\\v_fifas_146.sql");
    // A consignment sale's layer that shows nothing issued takes its quantity as issued; a row once
    // repaired no longer matches.
    s.exec("UPDATE fifas SET fif_kiekis5 = -fif_kiekis4 WHERE fif_kur = 'SP' AND fif_kiekis5 = 0 AND fif_kiekis4 <> 0 "
           "AND fif_kur_id IN (SELECT d.pard_id FROM pardavimai_d d JOIN pardavimai_h h ON h.parh_id = d.pard_parh_id "
           "WHERE h.parh_tipas = 'KK')");
    tk::prideti_sab(s, "pre_lik_info", "pre_lik_info1", "Prekės operacijų žurnalas");
    tk::prideti_sab(s, "pre_lik_info", "pre_lik_info2", "Trumpalaikio turto operacijų žurnalas");
    s.exec("UPDATE para SET para_36 = 1 WHERE para_36 IS NULL");
}

}  // namespace upgrade
