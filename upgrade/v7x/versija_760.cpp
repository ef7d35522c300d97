// Depreciation lines carry their document's warehouse and period end; the FIFO of every fixed-asset
// item recomputed from the start.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_760(Step& s) {
    s.begin("2023.03.15");
    // Each column with its copy from the document is one unit; a line whose document is gone keeps null.
    s.unit([&] {
        s.add_column("amortizacija_d", "amod_san_id", "char(10)", "",
                     {.fill = "(SELECT h.amoh_san_id FROM amortizacija_h h WHERE h.amoh_id = amod_amoh_id)"});
    });
    s.unit([&] {
        s.add_column("amortizacija_d", "amod_iki", "datetime", "",
                     {.fill = "(SELECT h.amoh_iki FROM amortizacija_h h WHERE h.amoh_id = amod_amoh_id)"});
    });
    for (const char* script : {"\\sql\\p_fifas1_760.sql", "\\sql\\f_savik_pask_760.sql", "\\sql\\f_savikp_pask_760.sql",
                               "\\sql\\f_pirk_pask_760.sql", "\\sql\\f_pirkp_pask_760.sql", "\\sql\\tr_amod_pre_id_760.sql"})
        s.run_script(script);
    s.say("IT perskaičiuoja fifo");
    v7::recompute_fifo(s, v7::products_of(s, "SELECT pre_id FROM prekes WHERE pre_ilgalaikis = 1 ORDER BY pre_id"),
                       {.one_unit = false, .progress = true});
}

}  // namespace upgrade
