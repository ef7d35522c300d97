// The dates of the products' FIFO computation and of their first movement, the FIFO procedure, and
// six templates: two of customer firms and the inventory list's title and closing pages with its
// spreadsheets of shortages and surpluses.
#include "toolkit/templates.h"
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_541(Step& s) {
    s.begin("2018.01.11");
    // Products there are have no computation yet (null).
    s.add_column("prekes", "pre_fifo_kada", "datetime", "");
    s.add_index("prekes", "pre_fifo_kada");
    s.add_column("prekes", "pre_fifo_nuo", "datetime", "");
    s.add_column("prekes", "pre_fifo_iki", "datetime", "");
    s.add_column("prekes", "pre_judejo_nuo", "datetime", "");
    s.add_index("prekes", "pre_judejo_nuo");
    s.run_script("\\sql\\p_fifas1_541.sql");
    v5::owned_template(s, "at_pard2", "xls_at_pard_kln", "Pirkėjų apyvartos (Excel)", v5::kOwnerB);
    v5::owned_template(s, "pre_lik_info", "xls_lik_info", "Prekės operacijų žurnalas (Excel)", v5::kOwnerC);
    tk::prideti_sab(s, "inv_dok", "at_inv_apyrasas2", "Inventorizacijos aprašas (titulinis lapas)");
    tk::prideti_sab(s, "inv_dok", "at_inv_apyrasas3", "Inventorizacijos aprašas (baigiamasis lapas)");
    tk::prideti_sab(s, "inv_dok", "xls_inv_apyrasas2", "Inventorizacijos aprašas: trūkumai (Excel)");
    tk::prideti_sab(s, "inv_dok", "xls_inv_apyrasas3", "Inventorizacijos aprašas: pertekliai (Excel)");
}

}  // namespace upgrade
