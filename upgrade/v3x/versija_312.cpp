// Installation work on service orders: the object, its address and city, the device and its
// number, who installed and who maintains it; the customers' roles; labels of 58 by 40 mm, the print
// list of the installation-service screen and the spare settings 120 to 129.
#include <string>

#include "toolkit/templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_312(Step& s) {
    s.begin("2013.02.22");
    tk::prideti_sab(s, "at_pre1", "lipdukas_58x40", "Prekių lipdukai 58x40");

    const ColumnOptions text_column = {.table_test = false, .fill = "''"};
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (s.add_column("servisas_h", "serh_objektas", "char(80)", "(' ')", text_column))
            s.add_index("servisas_h", "serh_objektas");
    });
    s.add_column("servisas_h", "serh_adresas", "char(80)", "(' ')", text_column);
    s.add_column("servisas_h", "serh_mie_id", "int", {});
    s.add_index("servisas_h", "serh_mie_id", {.line = lines::kIndelsas});
    s.add_foreign_key("servisas_h", "serh_mie_id", "miestai", "mie_id");
    s.add_column("servisas_h", "serh_prietaisas", "char(50)", "(' ')", text_column);
    s.add_column("servisas_h", "serh_prietaisonr", "char(35)", "(' ')", text_column);
    for (const char* column : {"serh_kln_id_aptarn", "serh_kln_id_montav"}) {
        s.add_column("servisas_h", column, "char(10)", {}, {.table_test = false});
        s.add_index("servisas_h", column);
        s.add_foreign_key("servisas_h", column, "klientai", "kln_id");
    }
    for (const char* column : {"kln_aptarn", "kln_montav"})
        s.unit([&] {
            if (s.add_column("klientai", column, "int", "(0)", {.table_test = false})) s.add_index("klientai", column);
        });

    tk::prideti_sab(s, "servm_dok", "serv_sf1b", "PVM sąskaita faktūra (montavimo darbai)");
    tk::prideti_sab(s, "servm_dok", "porderis", "Kasos pajamų orderis");
    tk::prideti_sab(s, "servm_dok", "pard_ppk1", "Pinigų priėmimo kvitas");

    for (int n = 120; n <= 129; ++n)
        s.add_column("para", "para_" + std::to_string(n), "int", "(0)", {.table_test = false});
}

}  // namespace upgrade
