// The accounts of the acquisition cost and depreciation of fixed assets, the fixed-asset items
// onto the first of them, and the commercial offer again.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_727(Step& s) {
    s.begin("2022.07.08");
    // Each field with its value one unit: a run stopped between them never leaves a field without it.
    s.unit([&] { s.add_column("para", "para_isigij_savik", "char(15)", "", {.fill = "'1260'"}); });
    s.unit([&] { s.add_column("para", "para_nusidev_savik", "char(15)", "", {.fill = "'1267'"}); });
    s.read_settings();
    v7::fixed_assets_to_account(s, s.setting("para_isigij_savik"), s.setting("para_atsargos"));
    v7::commercial_offer(s);
}

}  // namespace upgrade
