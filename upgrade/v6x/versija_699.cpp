// The POS main account and the invoice of 6.98 again; cars sold; the account of offset settlements;
// a customer's debt in the books.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_699(Step& s) {
    s.begin("2021.11.17");
    v647::pos_main_account(s);
    v647::invoice_with_barcodes(s);
    tk::prideti_sab(s, "at_pard5", "at_pard5_vuk", "Parduoti automobiliai");
    // The setting and its value go in together: the column has no default to give it later.
    s.unit([&] { s.add_column("para", "para_sudengimas", "char(15)", "", {.fill = "'277'"}); });
    s.run_script("\\sql\\f_kln_buh_skola_699.sql");
    s.run_script("\\sql\\p_kln_buh_skola_699.sql");
}

}  // namespace upgrade
