// An invoice template, and the promotion applied to a customer-order line with its kind.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_571(Step& s) {
    s.begin("2018.11.26");
    tk::prideti_sab(s, "pard_dok", "pard_sf75", "PVM sąskaita faktūra (75)");
    s.add_column("uzsakymaip_d", "uzspd_akcd_id", "char(10)", "");
    s.add_index("uzsakymaip_d", "uzspd_akcd_id");
    s.add_foreign_key("uzsakymaip_d", "uzspd_akcd_id", "akcijos_d", "akcd_id");
    // Lines without a promotion are of kind 0; a line that names one keeps no kind.
    s.add_column("uzsakymaip_d", "uzspd_akc_tipas", "int", "0",
                 {.table_test = false, .fill_nulls = false, .then = [&] {
                      s.exec("UPDATE uzsakymaip_d SET uzspd_akc_tipas = 0 WHERE uzspd_akcd_id IS NULL OR uzspd_akcd_id = '0'");
                  }});
    s.add_index("uzsakymaip_d", "uzspd_akc_tipas");
}

}  // namespace upgrade
