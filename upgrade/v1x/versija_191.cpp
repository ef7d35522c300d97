// The city of a warehouse, and a variant of the supplier order.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_191(Step& s) {
    s.begin("2011.03.16");
    s.add_column("sandeliai", "san_mie_id", "int", "");
    s.add_index("sandeliai", "san_mie_id", {.line = lines::kIndelsas});
    s.add_foreign_key("sandeliai", "san_mie_id", "miestai", "mie_id");
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok2", "Prekių užsakymas tiekėjui (variantas 2)");
}

}  // namespace upgrade
