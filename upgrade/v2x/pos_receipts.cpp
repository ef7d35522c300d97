#include "upgrade/v2x/pos_receipts.h"

namespace upgrade {

namespace {
// A real POS receipt (posh_tikraspos 1) whose amount to pay differs from the gross total of the
// sale it belongs to. A null on either side is no difference.
constexpr std::string_view kDisagreeing =
    "SELECT h.posh_id FROM pos_h h JOIN pardavimai_h p ON p.parh_id = h.posh_parh_id "
    "WHERE h.posh_tikraspos = 1 AND p.parh_par_pardp <> h.posh_moketi";
}  // namespace

void pos_quantities_and_receipts(Step& s) {
    s.change_width("pos_d", "posd_kiekis", 3, "numeric(10,3) NULL", {.probe = WidthProbe::Scale});
    for (const char* script : {"f_lik_savik_201.sql", "p_fifas1_1_201.sql", "f_lik_analogai_201.sql",
                               "f_llik_analogai_201.sql", "p_fifas1_201.sql", "f_lik_201.sql", "f_pardp_abc_201.sql",
                               "f_pard_abc_201.sql"})
        s.run_script(script);
    s.exec("DELETE FROM pos_d WHERE posd_posh_id IN (" + std::string(kDisagreeing) + ")");
    s.exec("DELETE FROM pos_h WHERE posh_id IN (" + std::string(kDisagreeing) + ")");
    s.change_width("darbuotojai", "dar_pav", 50, "char(50) COLLATE Lithuanian_CI_AS NULL", {.probe = WidthProbe::Chars});
}

}  // namespace upgrade
