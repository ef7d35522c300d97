// The FIFO of fixed-asset items written off recomputed again, and the stock-value functions.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_746(Step& s) {
    s.begin("2022.12.14");
    v7::fixed_assets_written_off_fifo(s);
    for (const char* f : {"f_lik_savik_bek_745", "f_lik_savik_745", "f_lik_savikp_745", "f_lik_pirk_745",
                          "f_lik_pirkp_745", "f_lik_pirk_bek_745", "f_lik_verte_746", "f_lik_vertep_746"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
