// A customer firm's English invoice without discount and its note of a purchase return, and a
// credit note of a sale return made for one customer.
#include "toolkit/templates.h"
#include "upgrade/v5x/shared_540.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_548(Step& s) {
    s.begin("2018.04.17");
    v5::owned_template(s, "pard_dok", "pard_sf74a", "PVM sąskaita faktūra anglų kalba be nuolaidos (74a)", v5::kOwnerA);
    v5::owned_template(s, "pirkg_dok", "pirkg_dok6", "Kreditinė ar debetinė PVM sąskaita faktūra (6)", v5::kOwnerA);
    tk::prideti_sab(s, "pardg_dok", "pardg_sf9", "Kreditinė PVM sąskaita faktūra (vienam klientui)");
}

}  // namespace upgrade
