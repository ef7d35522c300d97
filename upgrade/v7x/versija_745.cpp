// The fixed flag of POS receipts, the FIFO of fixed-asset items written off recomputed, and the
// stock-value functions.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_745(Step& s) {
    s.begin("2022.12.09");
    s.add_column("pos_h", "posh_fiksuota", "int", "0", {.table_test = false, .fill_nulls = false});
    s.add_index("pos_h", "posh_fiksuota");
    // The receipts that were there before the column count as fixed; later ones get the default.
    s.exec("UPDATE pos_h SET posh_fiksuota = 1 WHERE posh_fiksuota IS NULL");
    v7::fixed_assets_written_off_fifo(s);
    for (const char* f : {"f_lik_savik_bek_745", "f_lik_verte_745", "f_lik_vertep_745", "f_lik_savik_745",
                          "f_lik_savikp_745", "f_lik_pirk_745", "f_lik_pirkp_745", "f_lik_pirk_bek_745"})
        s.run_script("\\sql\\" + std::string(f) + ".sql");
}

}  // namespace upgrade
