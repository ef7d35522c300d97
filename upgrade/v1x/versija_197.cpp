// The number function, a note of transfers and the internal waybill with prices.
#include "toolkit/templates.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_197(Step& s) {
    s.begin("2011.04.08");
    s.run_script("\\sql\\f_nr_197.sql");
    s.add_column("perkelimai_h", "perh_pastaba", "text", "");
    tk::prideti_sab(s, "perk_dok", "perk_dok1", "Vidaus važtaraštis su kainomis");
}

}  // namespace upgrade
