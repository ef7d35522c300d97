// The registers-menu right without its dot; rights of the product-card and warehouse screens.
#include <vector>

#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<RightDef> kRights = {
    {"pre1_op", "pre1", "Prekių kortelės -> Prekės operacijos"},
    {"pre1_lik", "pre1", "Prekių kortelės -> Likučio grafikas"},
    {"pre1_vie", "pre1", "Prekių kortelės -> Vietos"},
    {"san_vie", "san", "Sandėliai -> Vietos"},
};

}  // namespace

void versija_251(Step& s) {
    s.begin("2012.01.29");
    // The grants that still name the old id stay as they are.
    s.exec("UPDATE teisiu_formos SET teif_id = 'menu_reg_val' WHERE teif_id = 'menu_reg.val'");
    register_rights(s, kRights);
}

}  // namespace upgrade
