// Sales invoice and internal waybill without item codes; the paid-amount functions again.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_200(Step& s) {
    s.begin("2011.04.22");
    tk::prideti_sab(s, "pard_dok", "pard_sf17", "PVM sąskaita faktūra be prekių kodų");
    tk::prideti_sab(s, "pard_dok", "pard_sf18", "Vidinis važtaraštis be prekių kodų");
    s.run_script("f_pard_mok_199.sql");
    s.run_script("f_serv_mok_199.sql");
}

}  // namespace upgrade
