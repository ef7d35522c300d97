#pragma once
// Price levels of products and of their per-warehouse rows that steps set to 0 where they are null.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "upgrade/step/step.h"

namespace upgrade {

// For each level ("a", "ap", ...) in order, pre_kaina_<level> of prekes; then likewise
// lik_kaina_<level> of likuciai; one column at a time.
inline void zero_null_prices(Step& s, const std::vector<const char*>& levels) {
    for (auto [table, prefix] : {std::pair{"prekes", "pre_kaina_"}, {"likuciai", "lik_kaina_"}})
        for (const char* level : levels) {
            const std::string col = db::quote_ident(std::string(prefix) + level);
            s.exec("UPDATE " + db::quote_ident(table) + " SET " + col + " = 0 WHERE " + col + " IS NULL");
        }
}

}  // namespace upgrade
