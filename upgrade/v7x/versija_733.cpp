// The total functions of sales, sale returns, customer orders and consignment issues.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_733(Step& s) {
    s.begin("2022.09.29");
    for (const char* f : {"f_suma_pard_733", "f_suma_pardg_733", "f_suma_uzsakp_733", "f_suma_uzsakpk_733",
                          "f_suma_pardk_733"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
