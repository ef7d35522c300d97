// The acceptance act of services, the reconciliation act in English on both debts screens, and
// the English name of a position.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_748(Step& s) {
    s.begin("2023.01.11");
    tk::prideti_sab(s, "serv_dok", "serv_dok18", "Paslaugų priėmimo aktas");
    tk::prideti_sab(s, "at_pskolos", "at_pskolos5en", "Tarpusavio atsiskaitymų suderinimo aktas (anglų k.)");
    tk::prideti_sab(s, "at_tskolos", "at_pskolos5en", "Tarpusavio atsiskaitymų suderinimo aktas (anglų k.)");
    s.add_column("pareigos", "par_pav_en", "char(50)", "''");
}

}  // namespace upgrade
