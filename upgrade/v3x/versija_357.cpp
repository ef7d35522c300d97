// Sales lists and VAT invoices without the discount as spreadsheets, the cash-register payments
// list, and the change-history trigger of the old journal.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_357(Step& s) {
    s.begin("2014.06.12");
    tk::prideti_sab(s, "pardavimai", "xls_pardavimai", "Pardavimų dokumentų sąrašas (Excel)");
    tk::prideti_sab(s, "pardk_dok", "xls_pard_dok3", "PVM sąskaita faktūra be nuolaidos (Excel)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok3", "PVM sąskaita faktūra be nuolaidos (Excel)");
    tk::prideti_sab(s, "mok_pos", "mok_pos1", "Mokėjimų per EKA sąrašas");
    s.run_script("\\sql\\tr_bz_istorija_357.sql");
}

}  // namespace upgrade
