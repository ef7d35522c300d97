// Advance and credit invoices, an English invoice with the logo, the debt functions and the analytic
// report of the chart of accounts.
#include "toolkit/templates.h"
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_452(Step& s) {
    s.begin("2016.04.28");
    layouts::register_all(s, {{"uzsakp_dok", "uzsakp_sf61", "Išankstinė sąskaita faktūra užsakymui"},
                              {"pard_dok", "pard_sf61b", "Invoice su įmonės logotipu (anglų k.)"},
                              {"pardg_dok", "pardg_sf61", "Kreditinė PVM sąskaita faktūra (61)"}});
    for (const char* script : {"\\sql\\f_skolat_term_452.sql", "\\sql\\f_skolap_term_452.sql",
                               "\\sql\\f_skolat_452.sql", "\\sql\\f_skolap_452.sql"})
        s.run_script(script);
    tk::prideti_sab(s, "at_spl_analitine", "xls_spl_analitine1", "Sąskaitų plano analitinė ataskaita (Excel)");
}

}  // namespace upgrade
