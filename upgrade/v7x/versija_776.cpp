// The export flag of service orders, every order there is counted as exported.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_776(Step& s) {
    s.begin("2023.08.29");
    tk::prideti_sab(s, "prekes_dok", "predok_k16", text::kProductLabel40x25);
    // The flag comes with every existing order marked exported, and its index, in one unit: an
    // order is never seen unexported because a run stopped between the addition and the marks.
    // Orders made afterwards start at 0.
    s.add_column("servisas_h", "serh_poz1", "int", "0", {.table_test = false, .fill = "1", .index = true});
    s.add_index("servisas_h", "serh_poz1");
    v7::purchase_validity(s);
}

}  // namespace upgrade
