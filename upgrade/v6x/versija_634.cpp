// A FIFO priority on every stock line; the FIFO procedure, the average-price functions and the line
// triggers; the stored average prices of every product again; the change-history triggers.
#include <string>

#include "platform/db/connection.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_634(Step& s) {
    s.begin("2019.12.10");
    // Every line there is gets 0. The index comes at once with the column, without its own probe
    // or line, and only with it: a table whose column exists gets no index.
    for (auto [table, column] :
         {std::pair{"pirkimai_d", "pird_fifo_pirmumas"}, {"pirkimaig_d", "pirgd_fifo_pirmumas"},
          {"nurasymai_d", "nurd_fifo_pirmumas"}, {"inventorizacija_d", "invd_fifo_pirmumas"},
          {"perkelimai_d", "perd_fifo_pirmumas"}, {"pardavimai_d", "pard_fifo_pirmumas"},
          {"pardavimaig_d", "pargd_fifo_pirmumas"}, {"servisas_d", "serd_fifo_pirmumas"},
          {"gamyba_p", "gamp_fifo_pirmumas"}, {"gamyba_z", "gamz_fifo_pirmumas"}})
        v6::with_new_column(s, table, column, [&] {
            if (s.add_column(table, column, "int", "(0)", {.table_test = false}))
                s.exec("CREATE NONCLUSTERED INDEX " + db::quote_ident(column) + " ON " + db::quote_ident(table) + " (" +
                       db::quote_ident(column) + ") ON [PRIMARY]");
        });
    v6::run_scripts(s, {"p_fifas1_634", "f_pirk_vid_634", "f_pirkp_vid_634", "f_savik_vid_634", "f_savikp_vid_634"});
    v6::line_trigger_scripts(s, v6::LineTriggerOrder::ByStock, "634");
    s.say("pre_pirk1=dbo.f_pirk_vid");
    v6::average_prices(s);
    s.rebuild_history_triggers();
}

}  // namespace upgrade
