// The FIFO procedure, and a FIFO priority on every stock line.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_653(Step& s) {
    s.begin("2020.07.31");
    s.run_script(v647::kFifo653);
    // This step does not add the ten columns, so they must already exist in their tables. Only
    // NULL priorities become 0; a priority already set stays, and a second run finds nothing left
    // to change. Names are joined into the SQL because a parameter cannot stand for a table or
    // column.
    for (const auto& [table, column] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pirkimai_d", "pird_fifo_pirmumas"}, {"pirkimaig_d", "pirgd_fifo_pirmumas"},
             {"nurasymai_d", "nurd_fifo_pirmumas"}, {"inventorizacija_d", "invd_fifo_pirmumas"},
             {"perkelimai_d", "perd_fifo_pirmumas"}, {"pardavimai_d", "pard_fifo_pirmumas"},
             {"pardavimaig_d", "pargd_fifo_pirmumas"}, {"servisas_d", "serd_fifo_pirmumas"},
             {"gamyba_p", "gamp_fifo_pirmumas"}, {"gamyba_z", "gamz_fifo_pirmumas"}})
        s.exec(std::string("UPDATE ") + table + " SET " + column + " = 0 WHERE " + column + " IS NULL");
}

}  // namespace upgrade
