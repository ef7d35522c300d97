// The special goods of a price list and a supplier order as spreadsheets; the settings audit again;
// the web flag of products.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_759(Step& s) {
    s.begin("2023.03.14");
    tk::prideti_sab(s, "kainp1", "xls_kainp_spec", "Kainoraščio specialios prekės (Excel)");
    tk::prideti_sab(s, "uzsakt_dok", "xls_uzsakt_dok5", "Prekių užsakymas tiekėjui (Excel)");
    v7::settings_audit(s);
    s.add_column("prekes", "pre_www", "int", "1", {.table_test = false});
    s.add_index("prekes", "pre_www");
    s.exec("UPDATE prekes SET pre_www = 1 WHERE pre_www IS NULL");
}

}  // namespace upgrade
