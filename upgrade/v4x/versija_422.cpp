// The payments report, a service invoice with the services apart, and the picking lists.
#include "toolkit/templates.h"
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_422(Step& s) {
    s.begin("2015.09.09");
    tk::prideti_sab(s, "at_mokejimai1", "at_mokejimai1", "Mokėjimų ataskaita");
    tk::prideti_sab(s, "serv_dok", "serv_sf4a", "Serviso PVM sąskaita faktūra (2) su atskirtomis paslaugomis");
    v4::picking_lists(s);
}

}  // namespace upgrade
