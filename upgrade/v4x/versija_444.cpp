// The spreadsheet of the cost of goods sold under its new report id, a VAT invoice, customer debts by
// age, and the telephone columns of clients and service orders indexed.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_444(Step& s) {
    s.begin("2016.02.26");
    // On every run; the grants name the template's id and stay with it.
    s.exec_unchecked("UPDATE sablonai SET sab_rep_reportas = 'xls_buh_savik1' WHERE sab_rep_forma = 'at_buh_savik' "
                     "AND sab_rep_reportas = 'xls_buh_savik'");
    layouts::register_all(s, {{"pard_dok", "pard_sf62", "PVM sąskaita faktūra (62)"},
                              {"at_pskolos", "xls_pskolos1", "Pirkėjų skolos pagal vėlavimą (Excel)"}});
    s.add_index("klientai", "kln_tel");
    s.add_index("servisas_h", "serh_tel");
}

}  // namespace upgrade
