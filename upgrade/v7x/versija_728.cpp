// The commercial offer again, and the journal corrections of purchases, purchase returns, sales,
// sale returns and service orders that the postings call.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_728(Step& s) {
    s.begin("2022.09.01");
    v7::commercial_offer(s);
    for (const char* f : {"p_pirk_bz_korekcija", "p_pirkg_bz_korekcija", "p_pard_bz_korekcija", "p_pardg_bz_korekcija",
                          "p_serv_bz_korekcija"})
        s.run_script("\\sql\\" + std::string(f) + "_728.sql");
}

}  // namespace upgrade
