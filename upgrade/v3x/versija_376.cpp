// The stock-layer procedure again; on one installation its items' customs codes, weights and
// countries; lists of items lacking them and the service employee's works of a service order.
#include "toolkit/templates.h"
#include "upgrade/v3x/customs_codes.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_376(Step& s) {
    s.begin("2014.11.18");
    // Opened before anything is written (read again from its first row when 3.73 left it open).
    const dbf::Table* items = s.installation_is(customs::kItemsInstallation)
                                  ? &open_shipped(s, customs::kItemsWithCountry, "classify the items")
                                  : nullptr;
    s.run_script("\\sql\\p_fifas1_376.sql");
    if (items) {
        s.say("Prekėms uznesa muitines kodus");
        customs::classify_items(s, *items, true);
    }
    tk::prideti_sab(s, "at_pard11", "at_pard11b", "Prekės be muitinės kodo");
    tk::prideti_sab(s, "at_pard11", "at_pard11c", "Prekės be kilmės šalies");
    tk::prideti_sab(s, "at_pard11", "at_pard11d", "Prekės be svorių");
    tk::prideti_sab(s, "serv_dok", "serv_dok7", "Serviso užsakymo darbai serviso darbuotojui");
}

}  // namespace upgrade
