// A further number of the client's vehicle and a pro-forma invoice of sales orders.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_395(Step& s) {
    s.begin("2015.04.10");
    s.add_column("kln_auto", "klnau_varnr", "char(30)", "('')", {.table_test = false});
    tk::prideti_sab(s, "uzsakp_dok", "uzsakp_sf4", "Išankstinė sąskaita faktūra (2)");
}

}  // namespace upgrade
