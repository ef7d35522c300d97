// The layouts of 3.82 again, second document-list layouts of the sales, sale-return and service
// registers, and the payments' history trigger again.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_383(Step& s) {
    s.begin("2015.01.12");
    tk::prideti_sab(s, "pard_dok", "pard_sf52", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "pardk_dok", "pard_sf52", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "serv_dok", "serv_sf17", text::kInvoiceNonVatPayer);
    tk::prideti_sab(s, "pard_dok", "pard_dok1", text::kGoodsIssueNote2);
    tk::prideti_sab(s, "pardavimai", "pard2", "Pardavimų dokumentų sąrašas (2)");
    tk::prideti_sab(s, "pardavimaig", "pardg2", "Grąžinimų dokumentų sąrašas (2)");
    for (const char* form : {"serv", "servit", "servm"})
        tk::prideti_sab(s, form, "serv2", "Užsakymų sąrašas (2)");
    s.run_script("\\sql\\tr_mokh_istorija_382.sql");
}

}  // namespace upgrade
