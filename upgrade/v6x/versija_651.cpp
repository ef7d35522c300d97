// Warehouse groups say whether a product gets a row in their warehouses; products not to be
// supplied and the product's storage places.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_651(Step& s) {
    s.begin("2020.06.30");
    s.add_column("sgrupes", "sgr_priskirti_pk", "int", "0", {.table_test = false});
    s.run_script("\\sql\\f_pre_netiekti_651.sql");
    s.run_script("\\sql\\p_pre_viet_651.sql");
}

}  // namespace upgrade
