// The change-history triggers of service orders, sales and cash-register receipts from their
// scripts, purchase templates' receivable-VAT lines taking the header amount, the import report on
// the purchases screen, and the imported-goods sales reports.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_389(Step& s) {
    s.begin("2015.02.25");
    s.run_script("\\sql\\tr_serh_istorija_389.sql");
    s.run_script("\\sql\\tr_parh_istorija_389.sql");
    s.run_script("\\sql\\tr_posh_istorija_389.sql");
    // 1 takes the line's amount from the document header (2 would take it from the document lines).
    s.exec("UPDATE autooperacijos_d SET aopd_hiddet = 1 WHERE aopd_spl_id = '2431' AND aopd_aoph_id IN "
           "(SELECT aoph_id FROM autooperacijos_h WHERE aoph_kas = 'pirk')");
    s.exec("UPDATE sablonai SET sab_rep_forma = 'pirkimai' WHERE sab_rep_reportas = 'at_pirk4b'");
    tk::prideti_sab(s, "at_pard13", "at_pard130", text::kImportedGoodsSales);
    tk::prideti_sab(s, "at_pard13", "at_pard131", text::kImportedGoodsSalesByPackaging);
}

}  // namespace upgrade
