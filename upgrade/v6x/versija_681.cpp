// The stock fixers; buyers without a country in Lithuania at one installation; goods sold and not
// yet delivered; the main vehicle of a carrier.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_681(Step& s) {
    s.begin("2021.05.25");
    tk::tvarkyti_likuciai(s);
    tk::tvarkyti_nepatvirtintas_operacijas(s);
    if (s.installation_is("67103")) {
        s.say("Tvarko klientus->Lietuva");
        s.exec("UPDATE klientai SET kln_sal_id = 100 WHERE kln_pirkejas = 1 AND (kln_sal_id = 0 OR kln_sal_id IS NULL)");
    }
    tk::prideti_sab(s, "at_pard18", "at_pard18", "Parduotos, bet dar nepristatytos prekės");
    s.add_column("vezejai_auto", "veza_pagrindinis", "int", "0", {.table_test = false});
    s.add_index("vezejai_auto", "veza_pagrindinis");
}

}  // namespace upgrade
