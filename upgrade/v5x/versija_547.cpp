// The invoices without VAT of sales and of service orders.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_547(Step& s) {
    s.begin("2018.02.27");
    tk::prideti_sab(s, "pard_dok", "pard_sf67a", "Sąskaita faktūra be PVM (67a)");
    tk::prideti_sab(s, "serv_dok", "serv_sf67a", "Serviso sąskaita faktūra be PVM (67a)");
}

}  // namespace upgrade
