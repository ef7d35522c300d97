// Order operations, stock and issued quantities; an invoice with the order number.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_771(Step& s) {
    s.begin("2023.06.30");
    for (const char* script : {"\\sql\\f_uzsak_operac_771.sql", "\\sql\\f_llik_771.sql", "\\sql\\f_isduotas_kiekis_771.sql"})
        s.run_script(script);
    tk::prideti_sab(s, "pard_dok", "pard_sf1c", "PVM sąskaita faktūra su užsakymo numeriu");
}

}  // namespace upgrade
