// The kind of promotion price of a service-order line, and the goods of a sale and of a service
// order with the purchases they came from.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_528(Step& s) {
    s.begin("2017.09.01");
    // A line without a promotion link has none (0); a linked line keeps null until the application
    // tells its kind. The fill belongs to the run that adds the column, one unit with it.
    s.unit([&] {
        if (s.add_column("servisas_d", "serd_akc_tipas", "int", "0", {.table_test = false, .fill_nulls = false}))
            s.exec("UPDATE servisas_d SET serd_akc_tipas = 0 WHERE serd_akcd_id IS NULL");
        s.add_index("servisas_d", "serd_akc_tipas");
    });
    tk::prideti_sab(s, "pard_dok", "pard_sf70", "Parduotos prekės su jų pirkimais");
    tk::prideti_sab(s, "serv_dok", "serv_sf35", "Serviso užsakymo prekės su jų pirkimais");
}

}  // namespace upgrade
