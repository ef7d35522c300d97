// The lines of purchases, purchase returns, sales, sale returns and service orders get a VAT class,
// "PVM1" on every line there is.
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {
struct DocLine {
    const char *table, *column;
};
}  // namespace

void versija_483(Step& s) {
    s.begin("2016.11.11");
    for (DocLine l : {DocLine{"pirkimai_d", "pird_pvmk_id"}, DocLine{"pirkimaig_d", "pirgd_pvmk_id"},
                   DocLine{"pardavimai_d", "pard_pvmk_id"}, DocLine{"pardavimaig_d", "pargd_pvmk_id"},
                   DocLine{"servisas_d", "serd_pvmk_id"}}) {
        s.add_column(l.table, l.column, "char(10)", "", {.fill = "'PVM1'"});
        s.add_index(l.table, l.column);
        s.add_foreign_key(l.table, l.column, "pvm_klasif", "pvmk_id");
    }
}

}  // namespace upgrade
