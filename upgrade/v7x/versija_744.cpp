// The flag that a sale line or a service-order line was sold under a promotion.
#include "platform/db/connection.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_744(Step& s) {
    s.begin("2022.12.05");
    constexpr const char* kLines[][3] = {{"pardavimai_d", "pard_buvo_akc", "pard_akcd_id"},
                                         {"servisas_d", "serd_buvo_akc", "serd_akcd_id"}};
    for (const auto& l : kLines) {
        s.add_column(l[0], l[1], "int", "0", {.table_test = false, .fill_nulls = false});
        s.add_index(l[0], l[1]);
        // On every run: a line without the flag gets 0, a line with a promotion 1 (once set, the
        // flag stays when the link goes). Only the rows that change are written.
        const std::string table = db::quote_ident(l[0]), flag = db::quote_ident(l[1]), link = db::quote_ident(l[2]);
        s.exec("UPDATE " + table + " SET " + flag + " = 0 WHERE " + flag + " IS NULL AND " + link + " IS NULL");
        s.exec("UPDATE " + table + " SET " + flag + " = 1 WHERE " + link + " IS NOT NULL AND (" + flag + " IS NULL OR " +
               flag + " <> 1)");
    }
}

}  // namespace upgrade
