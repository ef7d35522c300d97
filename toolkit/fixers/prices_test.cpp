// The price rounding of the price modes and the removal set of search keys, with exact decimals.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "toolkit/fixers/fixers.h"

namespace {

using db::Decimal;

struct Case {
    const char* price;
    int gross;
    int mode;
    const char* quantity;  // nullptr: not given
    const char* expected;
};

TEST(TkFixersApvalintikp, ModesAtTwentyOnePercent) {
    const Case cases[] = {
        {"12.345", 0, 1, nullptr, "10.202479"},  // 12.345 / 1.21 = 10.2024793...
        {"12.345", 1, 1, nullptr, "12.345"},     // the VAT-inclusive price as given
        {"12.345", 0, 2, nullptr, "10.20"},      // round(10.202479, 2)
        {"12.345", 1, 2, nullptr, "12.342"},     // 10.20 x 1.21
        {"12.345", 0, 3, nullptr, "10.206612"},  // round(12.345, 2) = 12.35; / 1.21 = 10.2066115...
        {"12.345", 1, 3, nullptr, "12.35"},
        {"1.004", 1, 4, "3", "1.00"},            // round(3.012, 2) = 3.01; round(3.01 / 3, 2) = 1.00
        {"12.345", 1, 4, "3", "12.35"},          // 37.035 -> 37.04; / 3 = 12.3466... -> 12.35
        {"12.345", 0, 4, "3", "10.206612"},
        {"1.004", 1, 4, "0", "1.00"},            // a quantity of 0 counts as 1
        {"1.004", 1, 4, nullptr, "1.00"},
        {"-12.345", 0, 2, nullptr, "-10.20"},    // halves away from zero on both sides
        {"12.345", 0, 0, nullptr, "0"},          // no rule for mode 0 here (the callers map it)
        {"12.345", 0, 5, nullptr, "0"},
        {"12.345", 2, 1, nullptr, "0"},          // a gross flag other than 0 and 1
    };
    for (const Case& c : cases) {
        std::optional<Decimal> q;
        if (c.quantity) q = Decimal::of(c.quantity);
        EXPECT_EQ(tk::apvalintikp(Decimal::of(c.price), Decimal(21), c.gross, c.mode, q), Decimal::of(c.expected))
            << c.price << " gross " << c.gross << " mode " << c.mode;
    }
}

TEST(TkFixersApvalintikp, ZeroPriceIsZeroInEveryMode) {
    for (int mode = 0; mode <= 5; ++mode)
        for (int gross : {0, 1}) EXPECT_TRUE(tk::apvalintikp(Decimal(0), Decimal(21), gross, mode, Decimal(0)).is_zero());
}

TEST(TkFixersRemovalSet, BetweenTheDelimitersOfTheTrimmedSetting) {
    const std::pair<const char*, const char*> cases[] = {
        {"* -/.*", " -/."}, {"* -/.*    ", " -/."},  // the char(10) field's padding does not count
        {"*ąč*", "ąč"},                               // letters, not bytes
        {"", ""}, {"*", ""}, {"**", ""}, {"   ", ""},
    };
    for (auto [setting, set] : cases) EXPECT_EQ(tk::removal_set(setting), set) << '"' << setting << '"';
}

TEST(TkFixersFiscal, ProgramsTheObjectItCreatedAndPrintsEachAnswer) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    auto log = std::make_shared<fiscal::CallLog>();
    tk::pos_programuoti(s, log);
    ASSERT_EQ(log->size(), 3u);
    EXPECT_EQ((*log)[0].method, "init");
    EXPECT_EQ((*log)[1], (fiscal::Call{"open", {"1", "19200,n,8,1"}, fiscal::kNotConnected}));
    EXPECT_EQ((*log)[2].method, "cmdline");
    EXPECT_EQ((*log)[2].args, (std::vector<std::string>{"85", "B-,TAROS SUPIRKIMAS[IŠĖMIMAS]"}));
    std::vector<std::string> expected;
    for (const fiscal::Call& c : *log) expected.push_back(std::to_string(c.result));
    EXPECT_EQ(rec.lines(), expected);
}

}  // namespace
