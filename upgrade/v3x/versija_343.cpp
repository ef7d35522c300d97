// A second acceptance form of service orders, a price tag with the discount, the output of
// service employees and goods purchased by goods group as spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_343(Step& s) {
    s.begin("2014.02.20");
    tk::prideti_sab(s, "serv_dok", "serv_dok4", "Automobilio priėmimo į servisą aktas (2)");
    tk::prideti_sab(s, "akcijos", "predok_k5", "Kainos etiketė 7x3,5 cm su nuolaida");
    tk::prideti_sab(s, "at_serv_dar", "xls_at_serv_dar2", "Serviso darbuotojų išdirbis (Excel)");
    tk::prideti_sab(s, "at_pirk2", "xls_at_pirktos1", "Pirktos prekės pagal prekių grupes (Excel)");
}

}  // namespace upgrade
