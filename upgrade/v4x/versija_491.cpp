// The templates of 4.90 again, and the purchase-price, cost and stock-value functions made anew.
#include "upgrade/v4x/steps.h"
#include "upgrade/v4x/templates_484.h"

namespace upgrade {

// Step 4.90 calls the same template routine, so a database taken through both steps runs it twice,
// and a change to it alters both.
void versija_491(Step& s) {
    s.begin("2016.12.22");
    templates_490(s);
    // The scripts run one at a time in the order listed. The loop tests no result, so only an
    // exception ends it early, with the later scripts not run. The doubled backslash is a C++
    // escape: the first entry reads \sql\f_pirk_pask_491.sql.
    for (const char* f :
         {"\\sql\\f_pirk_pask_491.sql", "\\sql\\f_pirk_savik_491.sql", "\\sql\\f_pirk_vid_491.sql",
          "\\sql\\f_pirkp_pask_491.sql", "\\sql\\f_pirkp_vid_491.sql", "\\sql\\f_savik_pask_491.sql",
          "\\sql\\f_savik_vid_491.sql", "\\sql\\f_savikp_pask_491.sql", "\\sql\\f_savikp_vid_491.sql",
          "\\sql\\f_lik_pirk_bek_491.sql", "\\sql\\f_lik_pirkp_491.sql", "\\sql\\f_lik_pirk_491.sql",
          "\\sql\\f_lik_savik_491.sql", "\\sql\\f_lik_savik_bek_491.sql", "\\sql\\f_lik_savikp_491.sql",
          "\\sql\\f_perkel_savik_491.sql", "\\sql\\f_pard_savik_491.sql", "\\sql\\p_gamyba_savik_sukompl_491.sql",
          "\\sql\\p_gamyba_savik_iskompl_491.sql", "\\sql\\f_pardg_savik_491.sql", "\\sql\\f_paj_savik_491.sql",
          "\\sql\\f_nuras_savik_491.sql", "\\sql\\f_isl_savik_491.sql", "\\sql\\f_gau_pirk_491.sql",
          "\\sql\\f_gamyb_out_savik_491.sql", "\\sql\\f_gamyb_in_savik_491.sql", "\\sql\\f_atkel_savik_491.sql"})
        s.run_script(f);
}

}  // namespace upgrade
