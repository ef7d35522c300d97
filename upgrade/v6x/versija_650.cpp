// Everything of 6.49 again, then the POS receipts that hold nothing and belong to nothing deleted.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_650(Step& s) {
    s.begin("2020.06.19");
    v647::sales_without_warehouse(s);
    const char* empty = "DELETE FROM pos_h WHERE NOT EXISTS (SELECT 1 FROM pos_d WHERE pos_d.posd_posh_id = pos_h.posh_id) "
                        "AND posh_bzh_id IS NULL AND ";
    s.exec(std::string(empty) + "posh_tipas = 1 AND posh_parh_id IS NULL");
    s.exec(std::string(empty) + "posh_tipas = 2 AND posh_pargh_id IS NULL");
    s.exec(std::string(empty) + "posh_tipas = 7 AND posh_pirh_id IS NULL");
}

}  // namespace upgrade
