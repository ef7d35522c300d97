// Print templates: the advance account statement, the purchase return's debit note and the
// reconciliation act of mutual settlements on both debt reports.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_345(Step& s) {
    s.begin("2014.02.23");
    tk::prideti_sab(s, "at_avanso", "at_avanso_apyskaita", "Avanso apyskaita");
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok3", "Debetinė sąskaita");
    tk::prideti_sab(s, "at_pskolos", "at_pskolos5", "Tarpusavio atsiskaitymų suderinimo aktas");
    tk::prideti_sab(s, "at_tskolos", "at_pskolos5", "Tarpusavio atsiskaitymų suderinimo aktas");
}

}  // namespace upgrade
