// The discount percentage of the lines of sales, service orders and three kinds of orders, worked
// out once for the lines there are; row tags on the production tables; the change-history triggers
// again, so that they record the new columns.
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

// The discount of a line against its list price, in percent: the net prices where discounts are
// reckoned from net prices (para_37 = 0), else the gross ones; the line's price is taken into the
// list price's currency by the line's rate. A line without a list price keeps 0, undivided. A line
// that holds its discount already (most are sold at the list price: 0, as the column starts) is
// not written; the discount is worked out for it all the same, never divided by a zero list price.
std::string discount_update(std::string_view table, const std::string& p, bool from_net) {
    const std::string list = db::quote_ident(p + (from_net ? "_pard_k" : "_pardp_k"));
    const std::string price = db::quote_ident(p + (from_net ? "_pard" : "_pardp"));
    const std::string column = db::quote_ident(p + "_nuolaida");
    const std::string discount =
        "ROUND(((" + list + " - " + price + " * " + db::quote_ident(p + "_kursas") + ") / " + list + ") * 100, 4)";
    return "UPDATE " + db::quote_ident(table) + " SET " + column + " = " + discount + " WHERE " + list + " <> 0 AND " +
           differs(column, "CASE WHEN " + list + " <> 0 THEN " + discount + " END");
}

}  // namespace

void versija_557(Step& s) {
    s.begin("2018.08.31");
    const db::Value mode = s.setting("para_37");
    const bool from_net = !mode.is_null() && mode.integer() == 0;
    // Only the column is probed: where a table is missing, the dialog says so. The percentages
    // belong to the run that adds the column, so that a later run leaves the stored ones alone.
    for (const auto& [table, prefix] :
         {std::pair{"pardavimai_d", "pard"}, std::pair{"servisas_d", "serd"}, std::pair{"uzsakymaip_d", "uzspd"},
          std::pair{"uzsakymaig_d", "uzsgd"}, std::pair{"uzsakymaie_d", "uzsed"}}) {
        const std::string p(prefix), update = discount_update(table, p, from_net);
        s.add_column(table, p + "_nuolaida", "numeric(12,4)", "0.0000",
                     {.table_test = false, .then = [&] { s.exec(update); }});
    }
    for (const auto& [table, column] : {std::pair{"gamyba_h", "gamh_sys2015"}, std::pair{"gamyba_p", "gamp_sys2015"},
                                        std::pair{"gamyba_z", "gamz_sys2015"}}) {
        s.add_column(table, column, "char(10)", "");
        s.add_index(table, column);
    }
    s.rebuild_history_triggers();
}

}  // namespace upgrade
