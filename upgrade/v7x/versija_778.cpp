// A credit note with an English caption; the CMR information of customers; setting 108 on.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_778(Step& s) {
    s.begin("2023.09.14");
    tk::prideti_sab(s, "pardg_dok", "pardg_sf10", "Kreditinė PVM sąskaita faktūra (LT/EN)");
    s.add_column("klientai", "kln_cmr_info1", "char(70)", "''");
    // Only an empty value is written on every run: what a customer card holds stays.
    s.exec("UPDATE klientai SET kln_cmr_info1 = '' WHERE kln_cmr_info1 IS NULL");
    s.exec("UPDATE para SET para_108 = 1");
}

}  // namespace upgrade
