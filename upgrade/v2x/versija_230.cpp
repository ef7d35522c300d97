// Related-line number and quantity of sale and purchase lines, the rights view and function, the
// list of sales documents.
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_230(Step& s) {
    s.begin("2011.09.12");
    const ColumnOptions no_table_test{.table_test = false};
    s.add_columns("pardavimai_d", {{"pard_eilnr_susije", "int"}, {"pard_kiekis_susije", "numeric(10,3)", Null, "0"}},
                  no_table_test);
    s.add_columns("pirkimai_d", {{"pird_eilnr_susije", "int"}, {"pird_kiekis_susije", "numeric(10,3)", Null, "0"}},
                  no_table_test);
    s.run_script("\\sql\\v_teises_230.sql");
    s.run_script("\\sql\\f_teises_230.sql");
    tk::prideti_sab(s, "pardavimai", "pard1", "Pardavimų dokumentų sąrašas");
}

}  // namespace upgrade
