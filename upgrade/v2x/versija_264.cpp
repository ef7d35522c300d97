// The register of cross-reference codes with its rights.
#include <vector>

#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

const std::vector<RightDef> kCardRight = {{"pre1_kro", "pre1", "Prekių kortelės -> Krosai"}};
const std::vector<GroupDef> kMenuGroup = {{"menu.ats.kro", "menu.ats", "Menu->atsargos->Krosai"}};
const std::vector<RightDef> kMenuRight = {{"menu_ats_kro", "menu.ats.kro", "Meniu->Atsargos->Krosai"}};

}  // namespace

void versija_264(Step& s) {
    s.begin("2012.04.15");
    // The key and the code indexes only with a table made now, in one unit with it: the next run
    // looks for the table alone.
    s.unit([&] {
        if (!s.create_table("krosai",
                            "CREATE TABLE krosai ("
                            "kro_id int IDENTITY (1, 1) NOT NULL, "
                            "kro_code1 char(25) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                            "kro_code2 char(25) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
                            "kro_idata datetime NULL, "
                            "kro_rdata datetime NULL, "
                            "kro_ivede char(10) NULL, "
                            "kro_koregavo char(10) NULL"
                            ") ON [PRIMARY]"))
            return;
        s.add_primary_key("krosai", "kro_id");
        s.add_index("krosai", "kro_code1");
        s.add_index("krosai", "kro_code2");
    });
    register_rights(s, kCardRight);
    register_groups(s, kMenuGroup);
    register_rights(s, kMenuRight);
}

}  // namespace upgrade
