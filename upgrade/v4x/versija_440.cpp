// The inventory-type catalogue that a stock-take names, the cost of goods sold and written off, and the
// production functions.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/seeded_table.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_440(Step& s) {
    s.begin("2016.02.10");
    tk::prideti_sab(s, "at_serv_plan", "at_serv_plan1", text::kPlannedServiceWork);

    seeded_table(s, "invtipai",
                 {{"invtip_id", "int IDENTITY (1, 1)", NotNull},
                  {"invtip_pav", "char(50)", Null, "('')"},
                  {"invtip_idata", "datetime"},
                  {"invtip_rdata", "datetime"},
                  {"invtip_ivede", "char(10)"},
                  {"invtip_koregavo", "char(10)"}},
                 "invtip_pav", {"Pradiniai likučiai", "Persirūšiavimas"});
    // Guarded by the column alone: a database without stock-takes shows the failure.
    s.add_column("inventorizacija_h", "invh_invtip_id", "int", "", {.table_test = false});
    s.add_index("inventorizacija_h", "invh_invtip_id");
    s.add_foreign_key("inventorizacija_h", "invh_invtip_id", "invtipai", "invtip_id");

    tk::prideti_sab(s, "at_buh_savik", "at_buh_savik1", "Parduotų ir nurašytų prekių savikaina");
    for (const char* script : {"\\sql\\f_gamyb_out_savik_440.sql", "\\sql\\f_gamyb_out_440.sql",
                               "\\sql\\f_gamyb_in_savik_440.sql", "\\sql\\f_gamyb_in_440.sql"})
        s.run_script(script);
}

}  // namespace upgrade
