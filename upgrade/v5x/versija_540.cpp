// Five templates of one customer firm: its invoices, with and without discount and in English, its
// waybill and its spreadsheet of the goods sold in a period.
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_540(Step& s) {
    s.begin("2018.01.10");
    v5::owned_template(s, "pard_dok", "pard_sf71", "PVM sąskaita faktūra (71)", v5::kOwnerA);
    v5::owned_template(s, "pard_dok", "pard_sf72", "PVM sąskaita faktūra su nuolaida (72)", v5::kOwnerA);
    v5::owned_template(s, "at_pard5", "xls_pard5a", "Parduotos prekės per laikotarpį (2) (Excel)", v5::kOwnerA);
    v5::owned_template(s, "pard_dok", "pard_sf73", "Prekių važtaraštis (73)", v5::kOwnerA);
    v5::owned_template(s, "pard_dok", "pard_sf74", "PVM sąskaita faktūra anglų kalba (74)", v5::kOwnerA);
}

}  // namespace upgrade
