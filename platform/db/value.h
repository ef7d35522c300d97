#pragma once
// The one value type that database columns, local-table fields and expressions share.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/datetime.h"
#include "platform/db/decimal.h"

namespace db {

class Value {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, double, Decimal, std::string, Date, DateTime>;

    Value() = default;
    Value(std::nullptr_t) {}                                  // NOLINT
    Value(bool b) : v_(b) {}                                  // NOLINT
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I i) : v_(int64_t(i)) {}                            // NOLINT
    Value(double d) : v_(d) {}                                // NOLINT
    Value(Decimal d) : v_(d) {}                               // NOLINT
    Value(std::string s) : v_(std::move(s)) {}                // NOLINT
    Value(const char* s) : v_(std::string(s)) {}              // NOLINT
    Value(std::string_view s) : v_(std::string(s)) {}         // NOLINT
    Value(Date d) : v_(d) {}                                  // NOLINT
    Value(DateTime t) : v_(t) {}                              // NOLINT

    bool is_null() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool is() const { return std::holds_alternative<T>(v_); }
    template <class T>
    const T& as() const { return std::get<T>(v_); }
    const Storage& storage() const { return v_; }

    bool is_number() const { return is<int64_t>() || is<double>() || is<Decimal>(); }
    // Exact number for integers and decimals (doubles are converted through their shortest text);
    // 0 for anything that is not a number.
    Decimal decimal() const;
    int64_t integer() const;  // numbers truncated towards zero, texts parsed, otherwise 0
    // Display form: texts as they are, integers plainly, decimals with their scale, dates yyyy.mm.dd,
    // date-times yyyy.mm.dd hh:mm:ss, logicals .T./.F., null as the empty text.
    std::string text() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    Storage v_;
};

using Row = std::vector<Value>;
// Parameters bound by name: `?name` in a statement's text.
using Params = std::vector<std::pair<std::string, Value>>;

}  // namespace db
