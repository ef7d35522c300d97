// The English invoice of purchases as a spreadsheet again, and the journal procedure re-created.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_582(Step& s) {
    s.begin("2019.02.19");
    tk::prideti_sab(s, "pirk_dok", "xls_pard_dok10", text::kEnglishInvoiceSpreadsheet);
    s.run_script("\\sql\\p_bzurnalas_582.sql");
}

}  // namespace upgrade
