// The rights and templates of 7.25 where they are missing, fixed-asset items onto the inventory
// account, and the commercial offer of a customer order.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_726(Step& s) {
    s.begin("2022.06.28");
    v7::rights_and_templates_725(s);
    const db::Value inventory = s.setting("para_atsargos");
    v7::fixed_assets_to_account(s, inventory, inventory);
    v7::commercial_offer(s);
}

}  // namespace upgrade
