#include "upgrade/journal/amounts.h"

#include <gtest/gtest.h>

namespace journal {
namespace {

Decimal d(const char* t) { return Decimal::of(t); }
PricedLine line(const char* q, const char* r, const char* p, const char* g, const char* v) {
    return {d(q), d(r), d(p), d(g), d(v)};
}

TEST(NetGross, EachModeRoundsWhereItSays) {
    // One line of 3 at net 0.337 / gross 0.4078, rate 1, 21 % VAT.
    std::vector<PricedLine> l{line("3", "1", "0.337", "0.4078", "21")};
    struct Case {
        int mode;
        const char* net;
        const char* gross;
    } cases[] = {
        {1, "1.011", "1.2234"},           // unrounded products
        {2, "1.02", "1.2342"},            // price to cents, line to cents, gross = net * 1.21
        {3, "1.016529", "1.23"},          // gross price to cents, R6 of the line, net = gross / 1.21
        {4, "1.016529", "1.23"},          // as 3 but the line to cents
        {0, "0", "0"},
        {5, "0", "0"},
    };
    for (const Case& c : cases) {
        NetGross ng = net_gross(c.mode, l);
        EXPECT_EQ(ng.net, d(c.net)) << "mode " << c.mode;
        EXPECT_EQ(ng.gross, d(c.gross)) << "mode " << c.mode;
    }
    EXPECT_EQ(net_gross(2, {}).net, Decimal());
    // Modes 3 and 4 part where the line's gross has a half cent: 1.5 * 0.41 = 0.615.
    std::vector<PricedLine> half{line("1.5", "1", "0", "0.4078", "21")};
    EXPECT_EQ(net_gross(3, half).net, d("0.508264"));
    EXPECT_EQ(net_gross(4, half).gross, d("0.62"));
    EXPECT_EQ(net_gross(4, half).net, d("0.512397"));
}

TEST(NetGross, ModeTwoMatchesTheInvoiceTotals) {
    // The invoice totals' example: 3 units at 0.337 net, rate 1, 21 %: net 1.02, gross 1.2342, 1.23 in cents.
    NetGross ng = net_gross(2, {line("3", "1", "0.337", "0", "21")});
    EXPECT_EQ(r2(ng.net), d("1.02"));
    EXPECT_EQ(r2(ng.gross), d("1.23"));
    EXPECT_EQ(r2(ng.gross) - r2(ng.net), d("0.21"));
}

TEST(NetGross, ModeThreeDividesLineByLine) {
    // Two lines at different VAT rates: each line's gross is divided by its own factor.
    NetGross ng = net_gross(3, {line("1", "1", "0", "12.10", "21"), line("2", "1", "0", "10.90", "9")});
    EXPECT_EQ(ng.gross, d("33.9"));
    EXPECT_EQ(ng.net, d("30"));
}

TEST(PurchaseValues, PurchaseCostAndSelfAssessedVat) {
    EXPECT_EQ(purchase_value({{d("2"), d("3.4528"), d("10.00")}}), d("69.056"));
    EXPECT_EQ(r2(purchase_value({{d("2"), d("3.4528"), d("10.00")}})), d("69.06"));
    // The cost value leaves the rate out and is in cents.
    EXPECT_EQ(cost_value({{d("3"), d("3.4528"), d("1.005")}}), d("3.02"));
    EXPECT_EQ(self_assessed_vat(d("100.00"), d("21")), d("21.00"));
    EXPECT_EQ(self_assessed_vat(d("10.004"), d("21")), d("2.10"));
    EXPECT_EQ(self_assessed_vat(d("0"), d("21")), d("0"));
}

}  // namespace
}  // namespace journal
