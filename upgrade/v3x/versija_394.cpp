// Sales and service invoices with a discount column, and the storage-place procedure from its
// script.
#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_394(Step& s) {
    s.begin("2015.04.08");
    tk::prideti_sab(s, "pard_dok", "pard_sf57", "PVM sąskaita faktūra su nuolaida (2)");
    tk::prideti_sab(s, "serv_dok", "serv_sf26", "Serviso PVM sąskaita faktūra su nuolaida (2)");
    s.run_script("sql\\p_pre_viet_394.sql");
}

}  // namespace upgrade
