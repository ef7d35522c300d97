// Goods sold at purchase prices, and the warehouse of posting templates.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_186(Step& s) {
    s.begin("2011.02.24");
    tk::prideti_sab(s, "at_pard1", "at_pard1b", "Parduotos prekės per periodą (pirkimo kainomis)");
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("autooperacijos_h", "aoph_san_id", "char(10)", "")) return;
        s.add_index("autooperacijos_h", "aoph_san_id");
        s.add_foreign_key("autooperacijos_h", "aoph_san_id", "sandeliai", "san_id");
    });
}

}  // namespace upgrade
