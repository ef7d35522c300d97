// The per-user screen settings, the purchase line a sales line was bought by, and the write-off
// act of spare parts.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_667(Step& s) {
    s.begin("2021.02.17");
    s.create_table("wini", {{"w_id", "int IDENTITY (1, 1)", NotNull},
                            {"w_tipas", "char(1)", Null, "''"},
                            {"w_user", "char(10)", Null, "''"},
                            {"w_forma", "char(20)", Null, "''"},
                            {"w_objektas", "varchar(100)", Null, "''"},
                            {"w_reiksme", "char(30)", Null, "''"}});
    s.add_primary_key("wini", "w_id");
    for (const char* c : {"w_tipas", "w_user", "w_forma", "w_objektas"}) s.add_index("wini", c);
    // The index and the key belong to the run that adds the column: a database that has the column
    // without them is left as it is.
    s.unit([&] {
        if (!s.add_column("pardavimai_d", "pard_pird_id", "int", "", {.table_test = false, .fill_nulls = false})) return;
        s.add_index("pardavimai_d", "pard_pird_id");
        s.add_foreign_key("pardavimai_d", "pard_pird_id", "pirkimai_d", "pird_id");
    });
    v647::spare_parts_write_off(s);
}

}  // namespace upgrade
