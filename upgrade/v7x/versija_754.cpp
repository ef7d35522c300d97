// FIFO costs recomputed for every product returned since 2022, purchase returns and sale returns.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

namespace {
// Returns since 2022: each product recomputed on its own from that day.
const v7::FifoRecompute kSince{.from = {2022, 1, 1}, .one_unit = false, .progress = true};
}  // namespace

void versija_754(Step& s) {
    s.begin("2023.02.13");
    s.run_script("\\sql\\p_fifas1_754.sql");
    s.delete_service_items_from_fifo(true);
    s.say("pirkimo grazinimams perskaičiuoja fifo");
    v7::recompute_fifo(s,
                       v7::products_of(s, "SELECT DISTINCT d.pirgd_pre_id FROM pirkimaig_d d JOIN pirkimaig_h h ON "
                                          "d.pirgd_pirgh_id = h.pirgh_id WHERE h.pirgh_data >= '20220101' AND "
                                          "d.pirgd_tipas <> 2"),
                       kSince);
    s.say("pardavimo grazinimams perskaičiuoja fifo");
    v7::recompute_fifo(s,
                       v7::products_of(s, "SELECT DISTINCT d.pargd_pre_id FROM pardavimaig_d d JOIN pardavimaig_h h ON "
                                          "d.pargd_pargh_id = h.pargh_id WHERE h.pargh_data >= '20220101' AND "
                                          "d.pargd_tipas <> 2"),
                       kSince);
}

}  // namespace upgrade
