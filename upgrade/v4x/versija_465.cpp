// Cost and purchase price functions, packaging items as item type 3, and the service invoices with
// stored texts.
#include "toolkit/templates.h"
#include "upgrade/v4x/service_invoices_465.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_465(Step& s) {
    s.begin("2016.08.09");
    for (const char* script : {"\\sql\\f_mok_nr_465.sql", "\\sql\\f_savik_pask_465.sql", "\\sql\\f_savikp_pask_465.sql",
                               "\\sql\\f_savik_vid_465.sql", "\\sql\\f_savikp_vid_465.sql", "\\sql\\f_pirk_pask_465.sql",
                               "\\sql\\f_pirk_vid_465.sql"})
        s.run_script(script);
    // Every item flagged as packaging is of the packaging type, a service among them; those of the
    // type already are not written again.
    s.say("Keiciamas taros tipas");
    s.exec("UPDATE prekes SET pre_tipas = 3 WHERE pre_tara = 1 AND (pre_tipas IS NULL OR pre_tipas <> 3)");
    tk::prideti_sab(s, "serv_dok", "serv_sf29", "Serviso sąskaita faktūra (29)");
    service_invoices_465(s);
}

}  // namespace upgrade
