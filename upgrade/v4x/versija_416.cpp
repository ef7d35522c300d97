// The VAT invoice with discount with its spreadsheet form, and the change history of the old journal.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/shared_400.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_416(Step& s) {
    s.begin("2015.08.10");
    tk::prideti_sab(s, "pard_dok", "pard_sf58", text::kInvoiceWithDiscount2);
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok4", "PVM sąskaita faktūra su nuolaida (Excel)");
    s.run_script(v4::kJournalHistory415);
}

}  // namespace upgrade
