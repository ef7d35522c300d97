/*
 * Turns whatever a Value holds into a decimal, an integer or display text. The two number
 * conversions answer 0 where they have no number to give, so a caller that must tell zero from
 * null has to test the type first.
 */
#include "platform/db/value.h"

#include <charconv>
#include <cstdlib>

namespace db {

Decimal Value::decimal() const {
    if (is<Decimal>()) return as<Decimal>();
    if (is<int64_t>()) return Decimal(as<int64_t>());
    if (is<double>()) {
        char b[64];
        // Fixed notation is needed because Decimal::parse refuses exponents.
        auto r = std::to_chars(b, b + sizeof b, as<double>(), std::chars_format::fixed);
        if (auto d = Decimal::parse(std::string_view(b, size_t(r.ptr - b)))) return *d;
    }
    return Decimal();
}

int64_t Value::integer() const {
    if (is<int64_t>()) return as<int64_t>();
    if (is<Decimal>()) return as<Decimal>().to_int64();
    if (is<double>()) return int64_t(as<double>());
    // Logicals and texts count as numbers here but not in decimal(): true gives 1 here and 0
    // there.
    if (is<bool>()) return as<bool>() ? 1 : 0;
    if (is<std::string>()) {
        if (auto d = Decimal::parse(as<std::string>())) return d->to_int64();
    }
    return 0;
}

std::string Value::text() const {
    // std::visit needs a call for every alternative of Storage, so a new type there needs an
    // overload here unless it converts to one of these.
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? ".T." : ".F."; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char b[64];
            auto r = std::to_chars(b, b + sizeof b, d);
            return std::string(b, r.ptr);
        }
        std::string operator()(const Decimal& d) const { return d.str(); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Date& d) const { return d.str(); }
        std::string operator()(const DateTime& t) const { return t.str(); }
    };
    return std::visit(V{}, v_);
}

}  // namespace db
