// The English invoice of purchases as a spreadsheet again, the customer-order status "ready for
// sale", a setting of one installation, two invoices with discount as spreadsheets and seven rights
// of the sales reports.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/rights_584.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_584(Step& s) {
    s.begin("2019.03.06");
    tk::prideti_sab(s, "pirk_dok", "xls_pard_dok10", text::kEnglishInvoiceSpreadsheet);
    // Whichever status already stands at place 63 of the customer-order list keeps it.
    if (s.count("SELECT COUNT(*) FROM statusai WHERE stat_uzsp = 63") == 0)
        s.insert("statusai", {{"stat_id", 31}, {"stat_pav", "Paruoštas pardavimas"}, {"stat_uzsp", 63}});
    if (s.installation_is("P17305")) s.exec("UPDATE para SET para_154 = 1");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok11a", "PVM sąskaita faktūra su nuolaida (Excel)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok11b", "Sąskaita faktūra be PVM su nuolaida (Excel)");
    sales_report_rights_584(s);
}

}  // namespace upgrade
