// The totals of journal entries; the turnover and profit of the goods sold as a spreadsheet.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_779(Step& s) {
    s.begin("2023.09.18");
    s.run_script("\\sql\\p_bzh_suma_779.sql");
    tk::prideti_sab(s, "at_pard1", "xls_pard1", text::kSoldGoodsTurnoverAndProfitSheet);
}

}  // namespace upgrade
