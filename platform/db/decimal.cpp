/*
 * Does exact decimal arithmetic on a 128-bit integer paired with a count of decimals. Sums and
 * comparisons first bring both operands to one scale with align(), while products add their scales
 * and quotients take the scale the caller asks for. Digits are dropped either by div_round(), half
 * away from zero, or by plain integer division, towards zero. Results are built by from_units(),
 * which holds the scale to 0 to kMaxScale.
 */
#include "platform/db/decimal.h"

#include <iterator>
#include <stdexcept>

namespace db {
namespace {

using Units = Decimal::Units;

// No overflow check here: 10^38 is the largest power that fits in Units.
Units pow10(int n) {
    Units p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

Units checked_mul(Units a, Units b) {
    Units r;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("decimal overflow");
    return r;
}

Units checked_add(Units a, Units b) {
    Units r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("decimal overflow");
    return r;
}

// Divides rounding half away from zero.
Units div_round(Units num, Units den) {
    // Integer division cuts towards zero, so q moves one step away from zero when the remainder is
    // at least half the divisor. The step's sign comes from the operands because q may be 0: -1 /
    // 2 gives q = 0 and then -1.
    Units q = num / den;
    Units r = num % den;
    if (r < 0) r = -r;
    Units d = den < 0 ? -den : den;
    if (r * 2 >= d) q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

// Brings both operands to the larger scale.
void align(const Decimal& a, const Decimal& b, Units& ua, Units& ub, int& scale) {
    // Raising the smaller scale loses nothing: 1.5 and 0.25 become 150 and 25 at scale 2. The
    // multiplication can overflow and throw, so comparing two numbers can throw too.
    scale = a.scale() > b.scale() ? a.scale() : b.scale();
    ua = checked_mul(a.units(), pow10(scale - a.scale()));
    ub = checked_mul(b.units(), pow10(scale - b.scale()));
}

}  // namespace

Decimal::Decimal(int64_t whole) : units_(whole), scale_(0) {}

Decimal Decimal::from_units(Units units, int scale) {
    if (scale < 0 || scale > kMaxScale) throw std::out_of_range("decimal scale out of range");
    Decimal d;
    d.units_ = units;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    bool neg = false;
    if (s.front() == '+' || s.front() == '-') {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    Units u = 0;
    int scale = 0;
    bool point = false, digits = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point also ends up here and is refused.
        if (c < '0' || c > '9') return std::nullopt;
        if (point) {
            // Decimals past kMaxScale are cut, not rounded, though they must still be digits.
            if (scale == kMaxScale) continue;  // beyond what we keep; cut
            ++scale;
        }
        digits = true;
        Units next;
        // A number too large for Units gives nullopt here, where the arithmetic would throw.
        if (__builtin_mul_overflow(u, Units(10), &next) || __builtin_add_overflow(next, Units(c - '0'), &next))
            return std::nullopt;
        u = next;
    }
    if (!digits) return std::nullopt;
    return from_units(neg ? -u : u, scale);
}

Decimal Decimal::of(std::string_view text) {
    auto d = parse(text);
    if (!d) throw std::invalid_argument("not a decimal number: '" + std::string(text) + "'");
    return *d;
}

std::string Decimal::str() const {
    // Written from the last digit backwards, the point after `scale_` of them, in 64-bit steps once
    // the rest fits: every value read from the server passes through here.
    using Wide = unsigned __int128;
    // Negating in unsigned arithmetic also works for the lowest Units value, whose magnitude does
    // not fit the signed type.
    Wide u = units_ < 0 ? Wide(0) - Wide(units_) : Wide(units_);
    char buf[80];  // 39 digits, or the scale's zeros, a point and a sign
    char* p = std::end(buf);
    int k = 0;
    auto put = [&](int digit) {
        *--p = char('0' + digit);
        // With scale 0 this never matches, as k is already 1 at the first digit, so no point is
        // written.
        if (++k == scale_) *--p = '.';
    };
    while (u > Wide(UINT64_MAX)) {
        put(int(u % 10));
        u /= 10;
    }
    uint64_t w = uint64_t(u);
    // Runs at least once so that zero gets a digit. The padding after it supplies the zeros up to
    // and including the one before the point: units 5 at scale 2 gives "0.05".
    do {
        put(int(w % 10));
        w /= 10;
    } while (w != 0);
    while (k <= scale_) put(0);
    if (units_ < 0) *--p = '-';
    return std::string(p, size_t(std::end(buf) - p));
}

Decimal Decimal::round(int n) const {
    if (n > kMaxScale) n = kMaxScale;
    if (n >= scale_) return from_units(checked_mul(units_, pow10(n - scale_)), n);
    // 12.345 to 2 decimals is 12345 / 10, rounded to 1235, so 12.35. For n = -1, 15 becomes 2
    // tens, and the last line multiplies back to 20 at scale 0.
    Units r = div_round(units_, pow10(scale_ - n));
    if (n >= 0) return from_units(r, n);
    return from_units(checked_mul(r, pow10(-n)), 0);
}

Decimal Decimal::truncate(int n) const {
    // No digits are dropped in this case, so round() only widens the scale.
    if (n >= scale_) return round(n);
    Units r = units_ / pow10(scale_ - n);
    if (n >= 0) return from_units(r, n);
    return from_units(checked_mul(r, pow10(-n)), 0);
}

Decimal Decimal::normalized() const {
    Decimal d = *this;
    // Stops at scale 0, so zeros of the whole part stay: 12.340 becomes 12.34, but 100 remains
    // 100.
    while (d.scale_ > 0 && d.units_ % 10 == 0) {
        d.units_ /= 10;
        --d.scale_;
    }
    return d;
}

int64_t Decimal::to_int64() const {
    Units w = units_ / pow10(scale_);
    if (w > Units(INT64_MAX) || w < Units(INT64_MIN)) throw std::overflow_error("decimal out of integer range");
    return int64_t(w);
}

double Decimal::to_double() const {
    return double(units_) / double(pow10(scale_));
}

Decimal Decimal::operator-() const {
    return from_units(-units_, scale_);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Units ua, ub;
    int s;
    align(a, b, ua, ub, s);
    return Decimal::from_units(checked_add(ua, ub), s);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    int s = a.scale() + b.scale();
    // The full product must fit in Units before any rounding to kMaxScale takes place.
    Units u = checked_mul(a.units(), b.units());
    if (s > Decimal::kMaxScale) {
        u = div_round(u, pow10(s - Decimal::kMaxScale));
        s = Decimal::kMaxScale;
    }
    return Decimal::from_units(u, s);
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int scale) {
    if (b.is_zero()) throw std::domain_error("division by zero");
    if (scale < 0) scale = 0;
    if (scale > kMaxScale) scale = kMaxScale;
    // a/b = (ua/10^sa) / (ub/10^sb); result units = ua * 10^(scale + sb - sa) / ub
    int shift = scale + b.scale() - a.scale();
    Units num = a.units(), den = b.units();
    // A negative shift enlarges the divisor instead of cutting the dividend, so rounding happens
    // once. 1.2345 / 2 to 2 decimals is 12345 / 200, rounded to 62, so 0.62.
    if (shift >= 0)
        num = checked_mul(num, pow10(shift));
    else
        den = checked_mul(den, pow10(-shift));
    return from_units(div_round(num, den), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    Units ua, ub;
    int s;
    // Compares values and not their written form: 1.0 and 1.00 are equal, also under operator==,
    // which calls this.
    align(a, b, ua, ub, s);
    return ua < ub ? std::strong_ordering::less : (ua > ub ? std::strong_ordering::greater : std::strong_ordering::equal);
}

}  // namespace db
