// The right that decides who receives newly registered print templates, and the fixed-asset card.
#include "toolkit/templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_421(Step& s) {
    s.begin("2015.09.09");
    // It stands in no group; it only comes to exist here, granting nothing.
    s.register_right("sp_mod", "Spausdinimas->Modifikuoti sarašą", "", {.line = lines::kPridedamaTeise});
    tk::prideti_sab(s, "prekes_dok", "pre_it_kortele", "Ilgalaikio turto apskaitos kortelė");
}

}  // namespace upgrade
