// The coordinates of a customer and a from/until pair, and the list of sales for shipping.
#include "upgrade/v7x/shared_710.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_741(Step& s) {
    s.begin("2022.11.10");
    s.add_columns("klientai", {
        {"kln_koordinates", "char(80)", Null, "''"},
        {"kln_nuo", "char(10)", Null, "''"},
        {"kln_iki", "char(10)", Null, "''"},
    });
    v7::sales_for_shipping(s);
    s.change_width("klientai", "kln_koordinates", 80, "varchar(80) COLLATE Lithuanian_CI_AS",
                   {.probe = WidthProbe::Chars});
}

}  // namespace upgrade
