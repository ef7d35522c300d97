// A service-order VAT invoice of one installation's layout, and the ten document-number functions.
#include "toolkit/templates.h"
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_724(Step& s) {
    s.begin("2022.04.27");
    tk::prideti_sab(s, "serv_dok", "serv_sf1_yx", "Serviso PVM sąskaita faktūra (individuali forma)");
    v7::number_functions_724(s);
}

}  // namespace upgrade
