// A commercial offer from the service orders; the settings row audited by its history trigger.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_758(Step& s) {
    s.begin("2023.03.07");
    tk::prideti_sab(s, "uzsake_dok", "uzsake_sf1", "Komercinis pasiūlymas (remonto užsakymas)");
    s.run_script("\\sql\\f_lik_vertep_757.sql");
    v7::settings_audit(s);
}

}  // namespace upgrade
