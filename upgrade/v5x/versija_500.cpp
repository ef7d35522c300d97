// The quantity of a sale line handed over to the customer, at first all that was sold; the goods
// sold and not handed over, a guarantee letter and an invoice.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_500(Step& s) {
    s.begin("2017.02.13");
    // The copy of the sold quantity belongs to the run that adds the column, one unit with it; the
    // index stands under a guard of its own.
    s.unit([&] {
        s.add_column("pardavimai_d", "pard_atiduota", "numeric(10,3)", "0.000", {.fill = "pard_parduota"});
        s.add_index("pardavimai_d", "pard_atiduota", {.line = lines::kIndelsas});
    });
    tk::prideti_sab(s, "at_pard14", "xls_pard14", "Parduotos, bet neatiduotos prekės (Excel)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok8", "Garantinis raštas (Excel)");
    tk::prideti_sab(s, "pard_dok", "pard_sf68", "PVM sąskaita faktūra (68)");
}

}  // namespace upgrade
