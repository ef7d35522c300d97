// Three invoices of service and installation-service orders; the supplier-order line a customer-order
// line is linked to, and the numbers of the supplier orders on the customer order.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_553(Step& s) {
    s.begin("2018.07.03");
    tk::prideti_sab(s, "servm_dok", "serv_sf21", "Išankstinio apmokėjimo sąskaita (montavimo darbai)");
    tk::prideti_sab(s, "serv_dok", "serv_sf37", "Serviso PVM sąskaita faktūra (37)");
    tk::prideti_sab(s, "servm_dok", "serv_sf37m", "PVM sąskaita faktūra (montavimo darbai, 37)");
    // Lines there are are linked to none (null).
    s.add_column("uzsakymaip_d", "uzspd_uzstd_id", "char(10)", "");
    s.add_index("uzsakymaip_d", "uzspd_uzstd_id");
    s.add_foreign_key("uzsakymaip_d", "uzspd_uzstd_id", "uzsakymait_d", "uzstd_id");
    s.add_column("uzsakymaip_h", "uzsph_uzsth_nr", "char(100)", "' '", {.fill = "''"});
}

}  // namespace upgrade
