// The total functions of consignment issues and customer orders, and the six journal corrections.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_731(Step& s) {
    s.begin("2022.09.19");
    for (const char* f : {"f_suma_pardk_731", "f_suma_uzsakp_731", "f_suma_uzsakpk_731", "p_pard_bz_korekcija_731",
                          "p_pardg_bz_korekcija_731", "p_pirk_bz_korekcija_731", "p_pirkg_bz_korekcija_731",
                          "p_serv_bz_korekcija_731", "p_amort_bz_korekcija_731"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
