// Order procedures; the base-unit quantities of customer and supplier order lines made again where 0.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_785(Step& s) {
    s.begin("2023.11.22");
    for (const char* script : {"\\sql\\p_uzsakp1_tvirtinti_784.sql", "\\sql\\p_uzsakp1_sukurti_784.sql",
                               "\\sql\\p_uzsakp3_sukurti_784.sql"})
        s.run_script(script);
    s.exec("UPDATE uzsakymaip_d SET uzspd_uzsakyta_vnt = " + v7::base_units("uzspd") + " WHERE uzspd_uzsakyta_vnt = 0");
    s.exec("UPDATE uzsakymait_d SET uzstd_uzsakyta_vnt = " + v7::base_units("uzstd") + " WHERE uzstd_uzsakyta_vnt = 0");
}

}  // namespace upgrade
