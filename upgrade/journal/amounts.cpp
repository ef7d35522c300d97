/*
 * Turns sets of document lines into money totals, each rule deciding where the exact products are
 * rounded on the way. Callers pass the lines by value of their columns and get totals back;
 * nothing is kept between calls.
 */
#include "upgrade/journal/amounts.h"

#include <algorithm>

namespace journal {

namespace {
// Quotients inside the sums keep this many decimals before the sum is rounded to 6.
constexpr int kQuotientScale = 15;
}  // namespace

// Two decimals more than the rate has make the division by 100 exact: 21 gives 1.21, and 5.5 is
// divided at three decimals and gives 1.055.
Decimal vat_factor(const Decimal& v) { return Decimal::divide(v, 100, std::max(v.scale() + 2, 2)) + 1; }

NetGross net_gross(int mode, const std::vector<PricedLine>& lines) {
    NetGross out;
    if (lines.empty() || mode < 1 || mode > 4) return out;
    for (const PricedLine& l : lines) {
        Decimal f = vat_factor(l.v);
        switch (mode) {
        case 1:
            out.net += l.q * l.r * l.p;
            out.gross += l.q * l.r * l.g;
            break;
        case 2: {
            Decimal line = r2(l.q * r2(l.r * l.p));
            out.net += line;
            out.gross += line * f;
            break;
        }
        case 3: {
            Decimal line = r6(l.q * r2(l.r * l.g));
            out.net += Decimal::divide(line, f, kQuotientScale);
            out.gross += line;
            break;
        }
        case 4: {
            Decimal line = r2(l.q * r2(l.r * l.g));
            out.net += Decimal::divide(line, f, kQuotientScale);
            out.gross += line;
            break;
        }
        }
    }
    // Mode 1 leaves its sums unrounded, so a caller who books them has to round; the other modes
    // end at 6 decimals.
    if (mode != 1) {
        out.net = r6(out.net);
        out.gross = r6(out.gross);
    }
    return out;
}

Decimal purchase_value(const std::vector<PurchaseLine>& lines) {
    Decimal sum;
    for (const PurchaseLine& l : lines) sum += l.q * r6(l.r * l.p);
    return r6(sum);
}

Decimal cost_value(const std::vector<PurchaseLine>& lines) {
    Decimal sum;
    for (const PurchaseLine& l : lines) sum += l.q * l.p;
    return r2(sum);
}

Decimal self_assessed_vat(const Decimal& x, const Decimal& rate) {
    // The base goes to cents first: 10.004 at 21 becomes 10.00 and yields 2.10.
    Decimal base = r2(x);
    return r2(base + Decimal::divide(base * rate, 100, base.scale() + rate.scale() + 2) - base);
}

}  // namespace journal
