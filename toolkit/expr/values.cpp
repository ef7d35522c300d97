/*
 * Provides value helpers: a search in a comma list, two percentage calculations and a check for an
 * open period. The `db::Value` forms of the calculations answer null for a null operand and
 * otherwise call the decimal forms.
 */
#include "toolkit/expr/values.h"

#include <algorithm>
#include <string>

#include "toolkit/check.h"
#include "toolkit/expr/expr.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Numbers are rounded to whole ones, and inner blanks go as well: "A 1, B2" becomes "A1,B2".
std::string without_blanks(const db::Value& v) {
    std::string s = v.is_number() ? v.decimal().round(0).str() : v.text();
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

}  // namespace

bool inline1(const db::Value& value, const db::Value& list, const db::Value& mode) {
    if (is_empty_value(value) || is_empty_value(list)) return false;
    const std::string v = without_blanks(value);
    const std::string l = without_blanks(list);
    int64_t m = 0;
    if (mode.is_number())
        m = mode.integer();
    else if (mode.is<std::string>())
        m = db::Decimal::parse(mode.as<std::string>()).value_or(db::Decimal(0)).to_int64();
    const bool prefix = m == 1;
    size_t start = 0;
    for (;;) {
        size_t comma = l.find(',', start);
        std::string_view item = std::string_view(l).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // With mode 1 the item is the prefix, not the value: 2711 matches the list "271,45", but
        // 27 does not.
        if (prefix ? std::string_view(v).starts_with(item) : v == item) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

db::Decimal pvm(const db::Decimal& amount, const db::Decimal& rate, std::string_view sign) {
    const bool add = exact_equal(sign, "+"), take = exact_equal(sign, "-");
    if (!add && !take) return amount;
    // Rate 21 gives 1.21, so "+" turns 100 into 121 and "-" turns 121 into 100. The two extra
    // decimals keep the division by 100 exact.
    db::Decimal factor = db::Decimal::divide(rate, db::Decimal(100), rate.scale() + 2) + db::Decimal(1);
    return add ? (amount * factor).round(6) : db::Decimal::divide(amount, factor, 6);
}

db::Value pvm(const db::Value& amount, const db::Value& rate, const db::Value& sign) {
    if (amount.is_null() || rate.is_null()) return db::Value();
    return pvm(amount.decimal(), rate.decimal(), sign.is<std::string>() ? sign.as<std::string>() : std::string());
}

db::Decimal proc(const db::Decimal& amount, const db::Decimal& percentage) {
    db::Decimal part = amount * percentage;
    return amount + db::Decimal::divide(part, db::Decimal(100), part.scale() + 2);
}

db::Value proc(const db::Value& amount, const db::Value& percentage) {
    if (amount.is_null() || percentage.is_null()) return db::Value();
    return proc(amount.decimal(), percentage.decimal());
}

bool data1(Session& s, const db::Date& date) {
    constexpr std::string_view kCursor = "c_data1";
    std::string selected = s.current();
    bool open = false;
    // `exec` answers true on failure; `open` then stays false.
    if (!exec(s,
              "SELECT COUNT(*) AS n FROM periodai WHERE per_nuo <= ?d AND per_iki >= ?d AND per_uzdarytas = 0",
              {{"d", date}}, kCursor)) {
        db::Value n = s.first(kCursor, "n");
        open = n.is_number() && n.integer() != 0;
    }
    // Runs after a failed query too, and the caller's cursor is selected again only after this one
    // is closed.
    use0(s, kCursor);
    s.select(selected);
    return open;
}

}  // namespace tk
