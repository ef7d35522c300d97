#pragma once
// The amounts of the journal postings: net and gross of a set of document lines by the rounding
// mode of the settings, the purchase values, and the self-assessed VAT. Exact decimals throughout,
// rounding half away from zero as the server's ROUND does.
#include <vector>

#include "platform/db/decimal.h"

namespace journal {

using db::Decimal;

inline Decimal r2(const Decimal& d) { return d.round(2); }
inline Decimal r4(const Decimal& d) { return d.round(4); }
inline Decimal r6(const Decimal& d) { return d.round(6); }

// One document line as the rounding modes see it: quantity, currency rate, net and gross unit
// price, VAT rate in percent.
struct PricedLine {
    Decimal q, r, p, g, v;
};

struct NetGross {
    Decimal net, gross;
};

// Net and gross of a set of lines by the rounding mode `para_6`:
//   1  sum of q*r*p                         sum of q*r*g
//   2  R6(sum of R2(q*R2(r*p)))             R6(sum of R2(q*R2(r*p))*(v/100+1))
//   3  R6(sum of R6(q*R2(r*g))/(v/100+1))   R6(sum of R6(q*R2(r*g)))
//   4  R6(sum of R2(q*R2(r*g))/(v/100+1))   R6(sum of R2(q*R2(r*g)))
// Any other mode, and a set without lines, gives 0 and 0.
NetGross net_gross(int mode, const std::vector<PricedLine>& lines);

// One purchase line: quantity, currency rate, unit price.
struct PurchaseLine {
    Decimal q, r, p;
};
// Purchase value of a set of lines: R6(sum of q*R6(r*p)).
Decimal purchase_value(const std::vector<PurchaseLine>& lines);
// Cost value of a set of lines: R2(sum of q*p), without the currency rate.
Decimal cost_value(const std::vector<PurchaseLine>& lines);

// Self-assessed VAT of a value at the standard rate: R2(R2(x) increased by the rate, less R2(x)).
Decimal self_assessed_vat(const Decimal& x, const Decimal& rate);

// The VAT factor v/100 + 1, exact.
Decimal vat_factor(const Decimal& v);

}  // namespace journal
