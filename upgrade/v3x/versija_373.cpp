// The screen-settings value fields, the customers' special-items list and the customs-code
// catalogue from the update's table; on one installation its items' customs codes and weights.
#include "toolkit/templates.h"
#include "upgrade/v3x/customs_codes.h"
#include "upgrade/v3x/screen_settings.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_373(Step& s) {
    s.begin("2014.10.28");
    add_screen_setting_values(s);
    // Both tables are opened before anything is written, so that a missing or broken one stops the
    // run with the step still due.
    const bool items = s.installation_is(customs::kItemsInstallation);
    const dbf::Table& codes = open_shipped(s, customs::kCodes, "fill the customs codes");
    const dbf::Table* classified = items ? &open_shipped(s, customs::kItems, "classify the items") : nullptr;
    tk::prideti_sab(s, "klientai", "kln_pre2", "Klientų specialiųjų prekių sąrašas");
    s.say("Ideda muitines kodus");
    customs::add_missing_codes(s, codes);
    if (!classified) return;
    s.say("Prekems uznesa muitines kodus");
    customs::classify_items(s, *classified, false);
}

}  // namespace upgrade
