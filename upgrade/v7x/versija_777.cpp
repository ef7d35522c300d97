// The VAT invoice of a rental service order with the customer firm's header.
#include "upgrade/v1x/template_texts.h"
#include "upgrade/v7x/rental_773.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_777(Step& s) {
    s.begin("2023.09.04");
    tk::prideti_sab(s, "servn_dok", "serv_sf13", "Nuomos PVM sąskaita faktūra (su rekvizitų antraštė)");
    write_template_text(s, "sab_text0", "servn_dok", "serv_sf13", rental::kInvoiceHeader);
}

}  // namespace upgrade
