// The total functions of sales, consignment issues and sale returns.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_730(Step& s) {
    s.begin("2022.09.09");
    for (const char* f : {"f_suma_pard_729", "f_suma_pardk_729", "f_suma_pardg_729"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
