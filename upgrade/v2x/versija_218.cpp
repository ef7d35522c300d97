// The service VAT invoice with discount.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_218(Step& s) {
    s.begin("2011.07.15");
    tk::prideti_sab(s, "serv_dok", "serv_sf1a", "Serviso PVM sąskaita faktūra su nuolaida");
}

}  // namespace upgrade
