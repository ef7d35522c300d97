// The payment functions of purchases, sales, sale returns and service orders and the customer debt
// function made again; the issue documents of 3.23 registered again.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_324(Step& s) {
    s.begin("2013.05.30");
    for (const char* script : {"\\sql\\f_pirk_mok_324.sql", "\\sql\\f_pard_mok_324.sql", "\\sql\\f_pardg_mok_324.sql",
                               "\\sql\\f_serv_mok_324.sql", "\\sql\\f_skola_kln_324.sql"})
        s.run_script(script);
    layouts::register_all(s, {layouts::kVehicleAct, layouts::kMaterialsIssue, layouts::kGoodsIssue});
}

}  // namespace upgrade
