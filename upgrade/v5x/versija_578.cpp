// The cost object of sales lines from their header, the pairing of employee-account journal rows,
// the promotion line of a price tag, the price tag with the discount on the repricing screen, and
// the repairs of 5.79: reservations, the photo path, the net prices of 21 % VAT sales lines.
#include "toolkit/templates.h"
#include "upgrade/journal/journal.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/sales_repairs_578.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_578(Step& s) {
    s.begin("2019.01.15");
    // On every run, for the lines that still have none; a header without one gives none.
    s.exec("UPDATE pardavimai_d SET pard_obj_id = h.parh_obj_id FROM pardavimai_h h WHERE h.parh_id = "
           "pardavimai_d.pard_parh_id AND pardavimai_d.pard_obj_id IS NULL AND h.parh_obj_id IS NOT NULL");
    journal::tvarkyti_surisimus(s);
    s.add_column("kainozenkliai", "knz_akcd_id", "char(10)", "");
    s.add_index("kainozenkliai", "knz_akcd_id");
    s.add_foreign_key("kainozenkliai", "knz_akcd_id", "akcijos_d", "akcd_id");
    tk::prideti_sab(s, "at_pre3", "predok_k5", text::kPriceTag7x35Discount);
    sales_repairs_578(s);
}

}  // namespace upgrade
