// The customers' accounting operations and a goods list as spreadsheets, a free-text note on
// payments, and the employee-account journal rows paired again.
#include "toolkit/templates.h"
#include "upgrade/journal/journal.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_580(Step& s) {
    s.begin("2019.02.04");
    tk::prideti_sab(s, "at_buh_kln", "xls_buh_kln1", text::kCustomerOperationsSpreadsheet);
    s.add_column("mokejimai_h", "mokh_pastaba", "char(254)", "''");
    tk::prideti_sab(s, "prekes", "xls_pre10", "Prekių sąrašas (10) (Excel)");
    s.say("Tvarko Darb.Skolos surisimus");
    journal::tvarkyti_surisimus(s);
}

}  // namespace upgrade
