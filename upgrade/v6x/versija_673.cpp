// The cost object of an order to a supplier; the order of goods and four service-order documents.
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_673(Step& s) {
    s.begin("2021.03.17");
    s.add_column("uzsakymait_h", "uzsth_obj_id", "char(10)", "", {.fill_nulls = false});
    s.add_index("uzsakymait_h", "uzsth_obj_id");
    s.add_foreign_key("uzsakymait_h", "uzsth_obj_id", "objektai", "obj_id");
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok7", "Prekių užsakymas tiekėjui (7)");
    v647::service_order_documents(s);
}

}  // namespace upgrade
