// A small price label on the goods screens, the journal correspondence and purchase balance
// functions, and two service receipts of one installation set to the amounts it was paid.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_354(Step& s) {
    s.begin("2014.05.08");
    for (const char* form : {"akcijos", "at_pre3", "at_pre1", "prekes_dok", "paslaugos_dok"})
        tk::prideti_sab(s, form, "predok_k7", "Kainos etiketė 7x3.5 (mažos kainos)");
    s.run_script("\\sql\\f_bz_koresp_354.sql");
    s.run_script("\\sql\\f_lik_pirk_354.sql");
    if (s.installation_is("DRK7148")) {
        s.exec("UPDATE pos_h SET posh_moketi = 59, posh_grynais = 59 WHERE posh_serh_id = 387");
        s.exec("UPDATE pos_h SET posh_moketi = 120, posh_grynais = 120 WHERE posh_serh_id = 39");
    }
}

}  // namespace upgrade
