// The ten number functions of 7.24 again, the issued-goods price and procedure, and the five
// journal corrections.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_735(Step& s) {
    s.begin("2022.10.05");
    v7::number_functions_724(s);
    for (const char* f : {"f_isduota_kaina_735", "p_isduotos_prekes2_735", "p_pirk_bz_korekcija_735",
                          "p_pirkg_bz_korekcija_735", "p_pard_bz_korekcija_735", "p_pardg_bz_korekcija_735",
                          "p_serv_bz_korekcija_735"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
