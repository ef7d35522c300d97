// The journal corrections again with those of depreciation, the order-operation, journal-total and
// sale-total scripts; the income account on sale lines of goods without one, and depreciation
// amounts in cents.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_729(Step& s) {
    s.begin("2022.09.02");
    for (const char* f : {"p_pirk_bz_korekcija_728", "p_pirkg_bz_korekcija_728", "p_pard_bz_korekcija_728",
                          "p_pardg_bz_korekcija_728", "p_serv_bz_korekcija_728", "p_amort_bz_korekcija_728",
                          "f_uzsak_operac_729", "p_bzh_suma_729", "f_suma_pard_729", "f_suma_pardg_729"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
    s.exec("UPDATE pardavimai_d SET pard_spl_id = (SELECT TOP 1 para_pajamos FROM para) "
           "WHERE pard_spl_id IS NULL AND pard_tipas = 1");
    // Only the amounts that rounding changes are written.
    s.exec("UPDATE amortizacija_d SET amod_nverte = ROUND(amod_nverte, 2) WHERE amod_nverte <> ROUND(amod_nverte, 2)");
}

}  // namespace upgrade
