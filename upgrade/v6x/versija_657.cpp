// The FIFO procedure of 6.53 again, the printer of a print template, an IT account label and the
// detailed sales report.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_657(Step& s) {
    s.begin("2020.09.30");
    s.run_script(v647::kFifo653);
    s.add_column("sablonai", "sab_printeris", "char(70)", "''");
    tk::prideti_sab(s, "servit_dok", "lipdukas3_29x62", "IT paskyros lipdukas 62x29");
    v647::detailed_sales_report(s);
}

}  // namespace upgrade
