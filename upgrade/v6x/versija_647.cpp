// The received and issued quantities and values of goods, the stock movements and the average
// prices again.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_647(Step& s) {
    s.begin("2020.05.28");
    for (const char* name :
         {"f_gauta_nuoiki", "f_gauta_nuoiki_savik", "f_gauta_nuoiki_pirk", "f_graz_gauta_nuoiki",
          "f_graz_gauta_nuoiki_savik", "f_graz_gauta_nuoiki_pirk", "f_gauta_kaina", "p_gautos_prekes2",
          "p_isduotos_prekes2", "f_isduota", "f_isduotas_kiekis", "f_gauta_parduota", "f_gauta_nupirkta", "f_gauta",
          "v_prekiu_judejimas", "f_pirkp_vid", "f_pirk_vid", "f_savik_vid", "f_savikp_vid"})
        s.run_script(std::string("\\sql\\") + name + "_647.sql");
}

}  // namespace upgrade
