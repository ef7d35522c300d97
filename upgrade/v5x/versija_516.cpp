// The minimum quantity of a promotion line and its server function.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_516(Step& s) {
    s.begin("2017.05.10");
    s.add_column("akcijos_d", "akcd_min_kiekis", "numeric(14,3)", "0.000", {.table_test = false});
    s.run_script("\\sql\\f_akc_min_kiekis_516.sql");
}

}  // namespace upgrade
