// The VAT invoice without the logo for the service screens.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"
#include "upgrade/v1x/texts_17x.h"

namespace upgrade {

void versija_174(Step& s) {
    s.begin("2010.12.02");
    tk::prideti_sab(s, "servit_dok", "serv_sf3", text::kInvoiceWithoutLogo);
    tk::prideti_sab(s, "serv_dok", "serv_sf3", text::kInvoiceWithoutLogo);
}

}  // namespace upgrade
