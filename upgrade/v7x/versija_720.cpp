// The import id of payments, and the customers' cars of companies and of private persons as
// spreadsheets.
#include "toolkit/templates.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_720(Step& s) {
    s.begin("2022.03.22");
    s.add_column("mokejimai_h", "mokh_importo_id", "char(20)", "", {.fill_nulls = false});
    s.add_index("mokejimai_h", "mokh_importo_id");
    tk::prideti_sab(s, "klientai", "xls_kln_auto_imones", "Klientų automobiliai, įmonės (xls)");
    tk::prideti_sab(s, "klientai", "xls_kln_auto_fiziniai", "Klientų automobiliai, fiziniai asmenys (xls)");
}

}  // namespace upgrade
