// The stock-value functions of this version, and the stock quantities of goods as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_747(Step& s) {
    s.begin("2022.12.28");
    s.run_script("\\sql\\f_lik_verte_746.sql");
    s.run_script("\\sql\\f_lik_vertep_746.sql");
    tk::prideti_sab(s, "at_pre_lik1", "xls_pre_lik2", "Prekių likučiai kiekiais (xls)");
}

}  // namespace upgrade
