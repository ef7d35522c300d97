// Stock balances, the rights of the balance report and of the customers' activity history, the
// activity journal itself, and the FIFO recompute made again.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_368(Step& s) {
    s.begin("2014.09.17");
    tk::prideti_sab(s, "at_pre_lik1", "at_pre_lik7", "Atsargų likučiai");
    s.register_right("menu_ats_atask11", "Meniu->Atsargos->Atask.->Sand.lik.", "menu.ats.atask");
    s.register_right("kln_ist", "Klientai -> Veiksmų istorija", "kln");
    s.register_right("kln_ist_sp", "Klientai -> Veiksmų istor. spausdinimas", "kln");
    tk::prideti_sab(s, "kln_istorija", "kln_istorija1", "Klientų veiksmų istorija");
    s.run_script("\\sql\\p_fifas1_368.sql");
}

}  // namespace upgrade
