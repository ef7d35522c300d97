// A data-collector export, the functions of received and issued goods again, then the whole of 4.32.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_431(Step& s) {
    s.begin("2015.12.02");
    tk::prideti_sab(s, "at_pard13", "xls_pard131", text::kImportedAndSoldGoodsSpreadsheet);
    tk::prideti_sab(s, "prekes", "csv_pre1", text::kItemCardsForDataCollector);
    for (const char* script : {"\\sql\\f_gau_431.sql", "\\sql\\f_gau_pirk_431.sql", "\\sql\\f_isd_pard_431.sql",
                               "\\sql\\f_isd_431.sql"})
        s.run_script(script);
    // This version shipped ending with the next one, banner and preamble included; the host runs
    // 4.32 again after it, which then finds everything in place.
    s.run_step("4.32", versija_432);
}

}  // namespace upgrade
