// The issued-goods functions again, a second service acceptance form, and two free-text fields of
// service orders.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_612(Step& s) {
    s.begin("2019.08.27");
    v6::run_scripts(s, {"f_isd_pardp_612", "f_isd_pard_612", "f_isd_612"});
    tk::prideti_sab(s, "serv_dok", "serv_dok12", "Serviso užsakymo priėmimo aktas (2)");
    s.add_column("servisas_h", "serh_priedai1", "char(80)", "''");
    s.add_column("servisas_h", "serh_priedai2", "char(80)", "''");
}

}  // namespace upgrade
