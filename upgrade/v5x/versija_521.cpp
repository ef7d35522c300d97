// The lists of the goods that moved on consignment issues and purchases, made for one customer.
// The version shipped with the banner of 5.20, which it prints as it stands.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_521(Step& s) {
    s.begin("2017.06.13");
    tk::prideti_sab(s, "pardk_dok", "pardk_isd7", "Judėjusių prekių sąrašas (individualus)");
    tk::prideti_sab(s, "pirkk_dok", "pirkk_dok3", "Judėjusių prekių sąrašas (individualus)");
}

}  // namespace upgrade
