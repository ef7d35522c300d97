// A note of supplier-order lines, the POS flag of service orders, the ordered quantities of the five
// kinds of orders in base units; history triggers rebuilt.
#include "upgrade/v7x/shared_757.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_783(Step& s) {
    s.begin("2023.11.14");
    s.add_column("uzsakymait_d", "uzstd_pastaba", "char(254)", "''");
    s.add_column("servisas_h", "serh_perpos", "int", "0", {.table_test = false, .index = true});
    // Each quantity comes with its fill, one unit per table.
    for (const char* prefix : {"uzsgd", "uzspd", "uzsed", "uzstd", "uzssd"}) {
        const std::string table = std::string("uzsakymai") + prefix[3] + "_d";
        s.unit([&] {
            s.add_column(table, std::string(prefix) + "_uzsakyta_vnt", "numeric(12,3)", "0.000",
                         {.fill = v7::base_units(prefix)});
        });
    }
    s.rebuild_history_triggers({.line = Line::none()});
}

}  // namespace upgrade
