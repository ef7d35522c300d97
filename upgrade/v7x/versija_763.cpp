// The sale type of a customer.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_763(Step& s) {
    s.begin("2023.03.31");
    s.run_script("\\sql\\f_uzsak_operac_763.sql");
    v7::customer_sale_type(s);
}

}  // namespace upgrade
