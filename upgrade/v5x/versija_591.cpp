// The journal procedure re-created, the change history of more than a year ago deleted, the
// write-off certificate and an invoice.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_591(Step& s) {
    s.begin("2019.03.28");
    s.run_script("\\sql\\p_zurnalas_591.sql");
    // The history of the day 366 days before the workstation's date, from its midnight on, stays.
    const db::Date limit = s.session().clock().date.plus_days(-366);
    s.exec("DELETE FROM istorija WHERE ist_rdata <= ?limit", {{"limit", db::DateTime{limit}}});
    tk::prideti_sab(s, "nuras_dok", "nur_aktas5", "Nurašymo aktas (5)");
    tk::prideti_sab(s, "pard_dok", "pard_sf77", text::kInvoice77);
}

}  // namespace upgrade
