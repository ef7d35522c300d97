// A guarantee letter and a VAT invoice on the consignment-issue screen; each stock balance gets
// the unordered quantity of its item.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_499(Step& s) {
    s.begin("2017.02.03");
    tk::prideti_sab(s, "pardk_dok", "xls_pard_dok8", "Garantinis raštas (Excel)");
    tk::prideti_sab(s, "pardk_dok", "pard_sf68", "PVM sąskaita faktūra");
    // The copy from the items belongs to the run that adds the column; a row whose item is gone,
    // or holds null, stays null.
    s.add_column("likuciai", "lik_neuzsakyti_tiek", "int", "(0)",
                 {.table_test = false,
                  .fill = "(SELECT p.pre_neuzsakyti_tiek FROM prekes p WHERE p.pre_id = likuciai.lik_pre_id)"});
    s.run_script("\\sql\\f_neuzsakyti_tiek_499.sql");
    s.run_script("\\sql\\p_fifas1_499.sql");
}

}  // namespace upgrade
