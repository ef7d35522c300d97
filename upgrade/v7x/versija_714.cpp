// The reservation procedure again, and the service invoice headed in English where 7.13 left none.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_714(Step& s) {
    s.begin("2021.12.29");
    s.run_script("\\sql\\p_likp_714.sql");
    tk::prideti_sab(s, "serv_dok", "serv_sf40", text::kServiceInvoiceEnglishHead);
}

}  // namespace upgrade
