// The sale a purchase is linked to, the English invoice laid out as a sale on purchases (also as a
// spreadsheet), and the reservations of unconfirmed documents rebuilt.
#include "toolkit/fixers/fixers.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_581(Step& s) {
    s.begin("2019.02.15");
    s.add_column("pirkimai_h", "pirh_parh_id", "int", "");
    s.add_index("pirkimai_h", "pirh_parh_id");
    s.add_foreign_key("pirkimai_h", "pirh_parh_id", "pardavimai_h", "parh_id");
    tk::prideti_sab(s, "pirk_dok", "pirk_sf74a", "Sąskaita faktūra anglų kalba (pardavimo dokumento forma)");
    tk::prideti_sab(s, "pirk_dok", "xls_pard_dok10", text::kEnglishInvoiceSpreadsheet);
    tk::tvarkyti_likp1(s);
}

}  // namespace upgrade
