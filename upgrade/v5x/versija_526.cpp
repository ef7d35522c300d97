// Net prices of promotion lines and sale lines derived again from their gross prices where the two
// disagree to the cent; the goods sold under a promotion and a bilingual invoice.
#include "toolkit/templates.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_526(Step& s) {
    s.begin("2017.08.10");
    // On every run; a row that agrees is left as it is. Promotion prices take the fixed 21 % of their
    // time, whatever the product's own rate; a sale line keeps its own. The quotient is stored at the
    // column's scale.
    s.exec("UPDATE akcijos_d SET akcd_kaina = akcd_kainap / 1.21 "
           "WHERE ROUND(akcd_kaina * 1.21, 2) <> ROUND(akcd_kainap, 2)");
    s.exec("UPDATE pardavimai_d SET pard_pard = pard_pardp / (pard_pvm / 100 + 1) "
           "WHERE ROUND(pard_pard * (pard_pvm / 100 + 1), 2) <> ROUND(pard_pardp, 2)");
    tk::prideti_sab(s, "at_pard15", "at_pard15", "Akcijomis parduotos prekės");
    tk::prideti_sab(s, "pard_dok", "pard_sf69", "PVM sąskaita faktūra lietuvių ir anglų kalbomis (69)");
}

}  // namespace upgrade
