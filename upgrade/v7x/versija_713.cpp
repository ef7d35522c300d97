// The assembly act of a production, the summary of parts used in production and the service
// invoice headed in English.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_713(Step& s) {
    s.begin("2021.12.01");
    tk::prideti_sab(s, "gam_dok", "gam_dok4", "Gamybos dokumento surinkimo aktas");
    tk::prideti_sab(s, "at_gamyb1", "at_gam1_1", "Gamyboje sunaudotų detalių suvestinė");
    tk::prideti_sab(s, "serv_dok", "serv_sf40", text::kServiceInvoiceEnglishHead);
}

}  // namespace upgrade
