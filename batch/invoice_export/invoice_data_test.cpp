#include "batch/invoice_export/invoice_data.h"

#include <gtest/gtest.h>

namespace db {
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.str(); }
}  // namespace db

namespace {

using db::Decimal;
using invoice::TotalsLine;

Decimal D(const char* s) { return Decimal::of(s); }

TotalsLine line(const char* q, const char* n, const char* g, const char* vat = "21", const char* r = "1") {
    TotalsLine l;
    l.q = D(q);
    l.n = D(n);
    l.g = D(g);
    l.nl = l.n;
    l.gl = l.g;
    l.vat = D(vat);
    l.r = D(r);
    return l;
}

// Mode 2, one line of 3 at the net price 0.337 with 21% VAT: the unit price goes to 0.34 first.
TEST(InvoiceTotals, ModeTwoRoundsTheUnitPriceFirst) {
    auto t = invoice::sum_totals({line("3", "0.337", "0.40777")}, 2, Decimal(0), Decimal(1), 2);
    EXPECT_EQ(t.vvv2, D("1.02"));
    EXPECT_EQ(t.vvv3, D("1.2342"));
    auto f = invoice::final_totals(t, false);
    EXPECT_EQ(f.vvv3, D("1.23"));
    EXPECT_EQ(f.vvv3.str(), "1.23");
}

// Two lines whose sums differ in every mode (the worked values: by hand, line by line).
TEST(InvoiceTotals, EachModeSumsItsOwnWay) {
    std::vector<TotalsLine> lines = {line("3", "0.337", "0.41"), line("2", "1.005", "1.2175")};
    struct Case {
        int mode;
        const char *net, *gross, *net2, *gross2;
    } cases[] = {
        {1, "3.021", "3.665", "3.02", "3.67"},
        {2, "3.02", "3.6542", "3.02", "3.65"},
        {3, "3.028926", "3.665", "3.03", "3.67"},
        {4, "3.033058", "3.67", "3.03", "3.67"},
    };
    for (const auto& c : cases) {
        auto t = invoice::sum_totals(lines, c.mode, Decimal(0), Decimal(1), 2);
        EXPECT_EQ(t.vvv4, D(c.net)) << c.mode;
        EXPECT_EQ(t.vvv5, D(c.gross)) << c.mode;
        EXPECT_EQ(t.vvv4a, t.vvv2) << c.mode;  // no EUR rate: E = 1
        EXPECT_EQ(t.vvv5a, t.vvv3) << c.mode;
        auto f = invoice::final_totals(t, false);
        EXPECT_EQ(f.vvv4, D(c.net2)) << c.mode;
        EXPECT_EQ(f.vvv5, D(c.gross2)) << c.mode;
        EXPECT_EQ(t.vvv1, D("5")) << c.mode;
    }
}

TEST(InvoiceTotals, RatesPercentageWeightAndNonPayers) {
    // Line rate 2 doubles the line-rate totals; E = 4 divides the EUR ones; the order's 10 % adds to vvv7.
    TotalsLine l = line("1.5", "10", "12.1", "21", "2");
    l.weight = D("0.375");
    auto t = invoice::sum_totals({l, l}, 1, D("10"), D("4"), 1);
    EXPECT_EQ(t.vvv2, D("60"));
    EXPECT_EQ(t.vvv4, D("30"));
    EXPECT_EQ(t.vvv4a, D("15"));   // 2 x 1.5 x (2 x 10 / 4)
    EXPECT_EQ(t.vvv5a, D("18.15"));
    EXPECT_EQ(t.vvv7, D("66"));    // 2 x 1.5 x 2 x 11
    EXPECT_EQ(t.vvv9, D("0.75"));
    EXPECT_EQ(t.vvv1, D("3.0"));
    auto f = invoice::final_totals(t, true);
    EXPECT_EQ(f.vvv3, f.vvv2);
    EXPECT_EQ(f.vvv5, f.vvv4);
    EXPECT_EQ(f.vvv5a, f.vvv4a);
    EXPECT_EQ(f.vvv5b, f.vvv4b);
    EXPECT_EQ(f.vvv7, D("66"));  // not rounded to cents
}

// Every total in every mode, with list prices apart from the document's prices, a line rate, two
// VAT rates, an EUR rate and the order's 10 %; the values worked from the table of the totals.
TEST(InvoiceTotals, EveryTotalInEveryMode) {
    auto with_list = [](TotalsLine l, const char* nl, const char* gl) {
        l.nl = D(nl);
        l.gl = D(gl);
        return l;
    };
    std::vector<TotalsLine> lines = {with_list(line("3", "0.337", "0.41"), "0.4", "0.484"),
                                     with_list(line("2", "1.005", "1.2175", "21", "1.1"), "1.1", "1.331"),
                                     with_list(line("1.5", "2.49", "2.739", "10"), "2.5", "2.75")};
    struct Case {
        int mode;
        const char *v2, *v3, *v4, *v5, *v4b, *v5b, *v4a, *v5a, *v7;
    } cases[] = {
        {1, "6.957", "8.017", "6.756", "7.7735", "7.15", "8.239", "2.014887", "2.321884", "7.6527"},
        {2, "6.98", "8.0344", "6.76", "7.7682", "7.15", "8.239", "2.02", "2.3254", "7.66"},
        {3, "6.967769", "8.02", "6.763926", "7.7735", "7.15", "8.239", "2.019421", "2.325", "7.65"},
        {4, "6.967769", "8.02", "6.769421", "7.78", "7.15124", "8.24", "2.023967", "2.33", "7.654545"},
    };
    for (const auto& c : cases) {
        auto t = invoice::sum_totals(lines, c.mode, D("10"), D("3.4528"), 0);
        EXPECT_EQ(t.vvv2, D(c.v2)) << c.mode;
        EXPECT_EQ(t.vvv3, D(c.v3)) << c.mode;
        EXPECT_EQ(t.vvv4, D(c.v4)) << c.mode;
        EXPECT_EQ(t.vvv5, D(c.v5)) << c.mode;
        EXPECT_EQ(t.vvv4b, D(c.v4b)) << c.mode;
        EXPECT_EQ(t.vvv5b, D(c.v5b)) << c.mode;
        EXPECT_EQ(t.vvv4a, D(c.v4a)) << c.mode;
        EXPECT_EQ(t.vvv5a, D(c.v5a)) << c.mode;
        EXPECT_EQ(t.vvv7, D(c.v7)) << c.mode;
        EXPECT_EQ(t.vvv1, D("7")) << c.mode;  // 6.5 to para_1 = 0 decimals
    }
    EXPECT_EQ(invoice::sum_totals(lines, 1, D("10"), D("3.4528"), 2).vvv1.str(), "6.50");
}

// 29.88 x 1.9916 x 247.8821 / 3.4528 is 4272.2479935 exactly: its half goes up.
TEST(InvoiceTotals, ModeOneEurValuesAreExact) {
    auto t = invoice::sum_totals({line("29.88", "247.8821", "247.8821", "21", "1.9916")}, 1, Decimal(0),
                                 D("3.4528"), 2);
    EXPECT_EQ(t.vvv4a, D("4272.247994"));
    EXPECT_EQ(t.vvv5a, D("4272.247994"));
}

TEST(InvoiceTotals, ModeOutsideOneToFourIsRefused) {
    EXPECT_THROW(invoice::sum_totals({}, 0, Decimal(0), Decimal(1), 2), invoice::BadRoundingMode);
    EXPECT_THROW(invoice::sum_totals({}, 5, Decimal(0), Decimal(1), 2), invoice::BadRoundingMode);
}

TEST(InvoiceTotals, LineDiscount) {
    // net price 9 against the list price 10 at rate 1: 10 %; gross 11.616 against 12.1: 4 %.
    EXPECT_EQ(invoice::line_discount(D("9"), D("11.616"), D("10"), D("12.1"), D("1"), false), D("10.0000"));
    EXPECT_EQ(invoice::line_discount(D("9"), D("11.616"), D("10"), D("12.1"), D("1"), true), D("4.0000"));
    EXPECT_EQ(invoice::line_discount(D("1"), D("1"), D("3"), D("3"), D("1"), false).str(), "66.6667");
    EXPECT_EQ(invoice::line_discount(D("0"), D("1"), D("3"), D("3"), D("1"), false), D("0"));
    EXPECT_EQ(invoice::line_discount(D("1"), D("1"), D("0"), D("3"), D("1"), true), D("0"));
    EXPECT_EQ(invoice::line_discount(D("1"), D("1"), D("3"), D("0"), D("1"), true), D("0"));
    EXPECT_EQ(invoice::line_discount(db::Value(), D("1"), D("3"), D("3"), D("1"), false), D("0"));
    // A null rate, or a null gross price in the gross formula, makes the result null: 0, not 100 %.
    EXPECT_EQ(invoice::line_discount(D("9"), D("11.616"), D("10"), D("12.1"), db::Value(), false), D("0"));
    EXPECT_EQ(invoice::line_discount(D("9"), D("11.616"), D("10"), D("12.1"), db::Value(), true), D("0"));
    EXPECT_EQ(invoice::line_discount(D("9"), db::Value(), D("10"), D("12.1"), D("1"), true), D("0"));
    EXPECT_EQ(invoice::line_discount(D("9"), db::Value(), D("10"), D("12.1"), D("1"), false), D("10.0000"));
}

}  // namespace
