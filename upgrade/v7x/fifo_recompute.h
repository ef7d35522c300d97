#pragma once
// The FIFO recompute of the products a query gives, each from a date to the day of the run in the
// full mode, with the progress line of the loop.
#include <string>
#include <string_view>

#include "upgrade/step/step.h"

namespace upgrade {

// `products` is the step's own query of one column of product ids; `from` yyyy.mm.dd. Prints an
// empty line, then the count and the running number for each product. A product whose recompute
// fails shows its dialog and the loop goes on.
inline void recompute_fifo(Step& s, std::string_view products, std::string_view from) {
    db::ResultSet ids = s.query(products);
    s.say("");
    const db::Date since = *db::Date::parse(from);
    const db::Date today = s.session().clock().date;
    long long n = 0;
    for (const db::Row& r : ids.rows) {
        s.progress(static_cast<long long>(ids.rows.size()), ++n);
        s.exec("EXEC p_fifas1 ?pre, ?nuo, ?iki, 1", {{"pre", r[0]}, {"nuo", since}, {"iki", today}});
    }
    s.end_progress();
}

}  // namespace upgrade
