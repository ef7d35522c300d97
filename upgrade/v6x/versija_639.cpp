// The templates of 6.38 again; the individual-activity number of the firm; an invoice on the sales
// and the consignment-issue screens.
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v6x/steps.h"
#include "upgrade/v6x/templates_630.h"

namespace upgrade {

void versija_639(Step& s) {
    s.begin("2020.02.28");
    v6::templates_638(s);
    s.add_column("rekvizitai", "rek_indv_nr", "char(25)", "''");
    tk::prideti_sab(s, "pard_dok", "pard_sf83", text::kInvoice83);
    tk::prideti_sab(s, "pardk_dok", "pard_sf83", text::kInvoice83);
}

}  // namespace upgrade
