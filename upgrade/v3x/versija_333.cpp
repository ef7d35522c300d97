// The sale price functions made again; two further sales invoice layouts.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_333(Step& s) {
    s.begin("2013.09.26");
    s.run_script("\\sql\\f_pardp_abc_333.sql");
    s.run_script("\\sql\\f_pard_abc_333.sql");
    layouts::register_all(s, {layouts::kSaleNote41, layouts::kSale42});
}

}  // namespace upgrade
