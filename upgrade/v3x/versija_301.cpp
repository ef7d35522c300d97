// Sales-order lines without a kind become goods lines; the proforma invoice of a sales order, the
// sales-orders report and the goods list and stock balances as spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_301(Step& s) {
    s.begin("2013.01.15");
    s.exec("UPDATE uzsakymaip_d SET uzspd_tipas = 1 WHERE uzspd_tipas IS NULL OR uzspd_tipas = 0");
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf2", "Išankstinio apmokėjimo sąskaita (užsakymo)");
    tk::prideti_sab(s, "uzsakp", "uzsakp1", "Pirkėjų užsakymų ataskaita");
    tk::prideti_sab(s, "prekes", "xls_nomenklatura", "Prekių nomenklatūra (Excel)");
    tk::prideti_sab(s, "prekes", "xls_likuciai", "Prekių likučiai (Excel)");
}

}  // namespace upgrade
