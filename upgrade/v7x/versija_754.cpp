// FIFO costs recomputed for every product returned since 2022, purchase returns and sale returns.
#include "upgrade/v7x/fifo_recompute.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_754(Step& s) {
    s.begin("2023.02.13");
    s.run_script("\\sql\\p_fifas1_754.sql");
    s.delete_service_items_from_fifo(true);
    s.say("pirkimo grazinimams perskaičiuoja fifo");
    recompute_fifo(s,
                   "SELECT DISTINCT d.pirgd_pre_id FROM pirkimaig_d d JOIN pirkimaig_h h ON d.pirgd_pirgh_id = h.pirgh_id "
                   "WHERE h.pirgh_data >= '20220101' AND d.pirgd_tipas <> 2",
                   "2022.01.01");
    s.say("pardavimo grazinimams perskaičiuoja fifo");
    recompute_fifo(s,
                   "SELECT DISTINCT d.pargd_pre_id FROM pardavimaig_d d JOIN pardavimaig_h h ON d.pargd_pargh_id = h.pargh_id "
                   "WHERE h.pargh_data >= '20220101' AND d.pargd_tipas <> 2",
                   "2022.01.01");
}

}  // namespace upgrade
