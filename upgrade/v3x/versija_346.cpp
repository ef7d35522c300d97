// Print templates of service orders and price tags; recent cash-register receipts without a
// posting template get the one of goods documents paid through the cash register.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_346(Step& s) {
    s.begin("2014.02.28");
    tk::prideti_sab(s, "serv_dok", "serv_sf24", "PVM sąskaita faktūra su nuolaidomis");
    tk::prideti_sab(s, "akcijos", "predok_k6", "Kainų etiketė 7x3,5 cm su kaina A");
    s.exec("UPDATE pos_h SET posh_aoph_id = 'op_pos' WHERE posh_aoph_id IS NULL AND posh_baigtas > '20140201 00:00'");
}

}  // namespace upgrade
