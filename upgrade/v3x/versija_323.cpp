// The issue documents: a vehicle hand-over act of consignment issues, the materials issue sheet of
// installation orders and the goods issue note of sales.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_323(Step& s) {
    s.begin("2013.05.22");
    s.run_script("\\sql\\p_isduotos_prekes_323.sql");
    layouts::register_all(s, {layouts::kVehicleAct, layouts::kMaterialsIssue, layouts::kGoodsIssue});
}

}  // namespace upgrade
