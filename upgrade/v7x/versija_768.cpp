// Issued prices and purchase invoice numbers; payments grouped by customer and by employee.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_768(Step& s) {
    s.begin("2023.06.19");
    for (const char* script : {"\\sql\\f_isduota_kaina_768.sql", "\\sql\\f_isduota_kainap_768.sql", "\\sql\\f_sf_pirk_nr_768.sql"})
        s.run_script(script);
    tk::prideti_sab(s, "kasa", "mok_kln", "Mokėjimai pagal klientus");
    tk::prideti_sab(s, "kasa", "mok_dar", "Mokėjimai pagal darbuotojus");
    tk::prideti_sab(s, "kasa", "mok_dar_kln", "Mokėjimai pagal darbuotojus ir klientus");
}

}  // namespace upgrade
