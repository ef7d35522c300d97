// Invoices and quotes in French, and the administrator flag of users.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/administrator_flag_461.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_461(Step& s) {
    s.begin("2016.06.28");
    layouts::register_all(s, {{"serv_dok", "serv_sf20", "Facture (serviso sąskaita prancūzų k.)"},
                              {"serv_dok", "serv_sf28", "Devis (serviso pasiūlymas prancūzų k.)"},
                              {"pard_dok", "pard_sf66", "Facture (sąskaita prancūzų k.)"},
                              {"uzsakp_dok", "uzsakp_sf5", "Devis (pasiūlymas prancūzų k.)"}});
    administrator_flag_461(s);
}

}  // namespace upgrade
