// Every goods and tare item marked for re-costing from the start; the goods with their accounts.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_761(Step& s) {
    s.begin("2023.03.23");
    s.run_script("\\sql\\p_fifas1_761.sql");
    // An item marked already is not written again: it would change nothing, and its change history
    // has nothing to record.
    s.exec("UPDATE prekes SET pre_judejo_nuo = '19000101' WHERE pre_tipas IN (1, 3) "
           "AND (pre_judejo_nuo IS NULL OR pre_judejo_nuo <> '19000101')");
    tk::prideti_sab(s, "at_pre1", "xls_at_pre1", "Prekių ir paslaugų sąrašas su DK sąskaitomis (Excel)");
}

}  // namespace upgrade
