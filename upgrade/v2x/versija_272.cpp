// Gross weights of a unit and of a package of goods; the goods' country of origin.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_272(Step& s) {
    s.begin("2012.06.20");
    s.add_columns("prekes", {{"pre_svorisb_vnt", "numeric(12,3)", Null, "0.000"},
                             {"pre_svorisb_pak", "numeric(12,3)", Null, "0.000"}});
    // No country is known for the goods there are: they keep null.
    s.add_column("prekes", "pre_sal_id", "int", "", {.fill_nulls = false});
    s.add_index("prekes", "pre_sal_id");
    s.add_foreign_key("prekes", "pre_sal_id", "salys", "sal_id");
}

}  // namespace upgrade
