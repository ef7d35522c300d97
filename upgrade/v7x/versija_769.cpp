// The validity date of purchase lines from their products; four invoices that print it.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_769(Step& s) {
    s.begin("2023.06.19");
    v7::purchase_validity(s);
    tk::prideti_sab(s, "pard_dok", "pard_sf85a", "PVM sąskaita faktūra su prekių galiojimo datomis");
    tk::prideti_sab(s, "pard_dok", "pard_sf92", "PVM sąskaita faktūra su galiojimo datomis (LT/EN)");
    tk::prideti_sab(s, "pard_dok", "pard_sf93", "PVM sąskaita faktūra su galiojimo datomis (LT/LV)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok15", "PVM sąskaita faktūra su galiojimo datomis (Excel)");
}

}  // namespace upgrade
