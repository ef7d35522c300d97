// The issued-goods procedure again, and the turnover by country as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_736(Step& s) {
    s.begin("2022.10.10");
    s.run_script("\\sql\\p_isduotos_prekes2_735.sql");
    tk::prideti_sab(s, "at_pard2", "xls_pard2a", "Apyvarta pagal šalis (xls)");
}

}  // namespace upgrade
