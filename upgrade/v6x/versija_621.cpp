// The issued-quantity function, the per-movement and the full FIFO procedures, and the view of
// stock movements.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_621(Step& s) {
    s.begin("2019.10.11");
    v6::run_scripts(s, {"f_isduotas_kiekis_620", "p_fifas_mini_621", "p_fifas1_621", "v_prekiu_judejimas_621"});
}

}  // namespace upgrade
