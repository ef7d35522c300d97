/*
 * Takes query results out of the session's cursors and tests key values for emptiness.
 */
#include "toolkit/fixers/internal.h"

#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk::fixers {

std::optional<db::ResultSet> select(Session& s, std::string_view sql, const db::Params& params,
                                    std::string_view cursor) {
    std::string before = s.current();
    std::optional<db::ResultSet> out;
    // `exec` gives true on failure, which leaves `out` empty.
    if (!exec(s, sql, params, cursor)) {
        const db::ResultSet* r = s.rows(cursor);
        // Copied before `use0` closes the cursor that holds the rows.
        out = r ? *r : db::ResultSet{};
    }
    use0(s, cursor);
    s.select(before);
    return out;
}

bool empty_value(const db::Value& v) {
    if (v.is_null()) return true;
    if (v.is<std::string>()) return trim(v.as<std::string>()).empty();
    if (v.is_number()) return v.decimal().is_zero();
    return false;
}

}  // namespace tk::fixers
