#pragma once
// Exact decimal numbers for money, prices, quantities and rates.
// Fixed point on a 128-bit integer: value = units / 10^scale. Rounding is half away from zero,
// as the server's ROUND does. Overflow throws std::overflow_error; nothing is ever held in a double.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db {

class Decimal {
public:
    __extension__ typedef __int128 Units;
    static constexpr int kMaxScale = 30;

    constexpr Decimal() = default;
    Decimal(int64_t whole);  // NOLINT(google-explicit-constructor): integers are decimals
    static Decimal from_units(Units units, int scale);
    // Accepts an optional sign, digits, an optional point and digits ("-12.340", ".5", "7.").
    // Leading and trailing blanks are ignored. Gives nullopt for anything else.
    static std::optional<Decimal> parse(std::string_view text);
    // As parse, but throws std::invalid_argument naming the text.
    static Decimal of(std::string_view text);

    Units units() const { return units_; }
    int scale() const { return scale_; }
    int sign() const { return units_ < 0 ? -1 : (units_ > 0 ? 1 : 0); }
    bool is_zero() const { return units_ == 0; }

    // Plain text with exactly scale() decimals: "12.340", "-0.50", "7".
    std::string str() const;
    // Rounded half away from zero to n decimals (n may be negative: tens, hundreds). Scale becomes max(n, 0).
    Decimal round(int n) const;
    // Cut towards zero to n decimals.
    Decimal truncate(int n) const;
    // Same value with scale n; rounds half away from zero when n is smaller.
    Decimal with_scale(int n) const { return round(n); }
    // Drops trailing zero decimals.
    Decimal normalized() const;
    int64_t to_int64() const;  // truncates towards zero; throws when out of range
    double to_double() const;  // for display and measurement only

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Quotient rounded half away from zero to `scale` decimals; throws std::domain_error on zero.
    static Decimal divide(const Decimal& a, const Decimal& b, int scale);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    Units units_ = 0;
    int scale_ = 0;
};

}  // namespace db
