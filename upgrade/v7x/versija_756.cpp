// The additional costs of purchase documents as a spreadsheet; three server scripts.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_756(Step& s) {
    s.begin("2023.02.23");
    tk::prideti_sab(s, "pirkimai", "xls_pirk_dok2", "Pirkimo dokumentų papildomos išlaidos (Excel)");
    for (const char* script : {"\\sql\\f_pre_akc_spalva_756.sql", "\\sql\\f_pirk_dok_savik_suma_756.sql", "\\sql\\v_bzurnal_756.sql"})
        s.run_script(script);
}

}  // namespace upgrade
