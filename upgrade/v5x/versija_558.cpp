// An invoice without VAT on the screens of the three kinds of service orders.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_558(Step& s) {
    s.begin("2018.09.18");
    tk::prideti_sab(s, "servit_dok", "serv_sf52", "IT paslaugų sąskaita faktūra be PVM");
    tk::prideti_sab(s, "serv_dok", "serv_sf52", "Serviso sąskaita faktūra be PVM");
    tk::prideti_sab(s, "servm_dok", "serv_sf52", "Montavimo darbų sąskaita faktūra be PVM");
}

}  // namespace upgrade
