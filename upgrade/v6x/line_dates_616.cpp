#include "upgrade/v6x/line_dates_616.h"

#include <string>

#include "platform/db/connection.h"
#include "toolkit/probes.h"

namespace upgrade::v6 {

void line_dates(Step& s, bool fill_missing) {
    auto q = [](std::string_view n) { return db::quote_ident(n); };
    for (const StockLines& t : kStockLines) {
        const std::string from = " FROM " + q(t.table) + " d JOIN " + q(t.header) + " h ON h." + q(t.header_key) +
                                 " = d." + q(t.link);
        const std::string update = "UPDATE d SET " + q(t.date) + " = h." + q(t.header_date) + from;
        if (tk::lentele(s, t.table) && !tk::laukas(s, t.table, t.date)) {
            // The column and the dates of its lines go in together: a run stopped in between adds
            // both again, where a column found empty would be taken for one already filled.
            s.unit([&] {
                if (s.add_column(t.table, t.date, "datetime", "")) s.exec(update);
            });
        } else if (fill_missing) {
            // Only the lines still without a date whose header has one are written.
            s.exec(update + " WHERE d." + q(t.date) + " IS NULL AND h." + q(t.header_date) + " IS NOT NULL");
        }
    }
}

void fifo_and_line_triggers_616(Step& s) {
    run_scripts(s, {"p_fifas1_616"});
    line_trigger_scripts(s, LineTriggerOrder::ByLineDate, "616");
}

}  // namespace upgrade::v6
