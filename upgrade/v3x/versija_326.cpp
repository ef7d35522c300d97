// The purchased-goods spreadsheet, the accessories text of products and the invoices without
// product codes; the setting para_124 switched on.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_326(Step& s) {
    s.begin("2013.06.10");
    s.run_script("\\sql\\f_pirk_mok_324.sql");
    layouts::register_all(s, {layouts::kPurchasedGoods});
    s.add_column("prekes", "pre_priedai", "char(80)", "''");
    s.exec("UPDATE para SET para_124 = 1");
    layouts::register_all(s, {layouts::kSaleNoCodes, layouts::kServiceNoCodes});
}

}  // namespace upgrade
