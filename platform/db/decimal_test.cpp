/*
 * Checks decimals, calendar dates, date-times and the value type that can hold them, mostly
 * through printed text, so a lost scale or a wrong rounding direction shows as a different string.
 * The tests share no state. Tables of input and expected text drive the parsing and rounding
 * checks, and the input is streamed into the failure message to show which row broke.
 */
#include "platform/db/decimal.h"

#include <gtest/gtest.h>

#include "platform/db/datetime.h"
#include "platform/db/value.h"

using db::Date;
using db::DateTime;
using db::Decimal;

TEST(Decimal, ParseAndPrintKeepScale) {
    // The scale comes from the digits written after the point, and a zero loses its minus sign.
    // 18446744073709551615 is 2^64 - 1, so that row and the next lie on the two sides of the
    // 64-bit limit.
    struct Case { const char* in; const char* out; } cases[] = {
        {"12.340", "12.340"}, {"-0.5", "-0.5"}, {".5", "0.5"}, {"7.", "7"}, {"  +3 ", "3"}, {"-0.000", "0.000"},
        {"0", "0"}, {"-0.05", "-0.05"}, {"0.000000000000000000000000000001", "0.000000000000000000000000000001"},
        {"18446744073709551615", "18446744073709551615"}, {"-18446744073709551616.5", "-18446744073709551616.5"},
        {"-1234567890123456789012345678.1234567890", "-1234567890123456789012345678.1234567890"},
    };
    for (auto& c : cases) EXPECT_EQ(Decimal::of(c.in).str(), c.out) << c.in;
    // The last text is well formed and is refused for its size.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "12a", "99999999999999999999999999999999999999999"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    // A negative count rounds left of the point (125 at -1 gives 130), and 9.995 carries through
    // to 10.00.
    struct Case { const char* in; int n; const char* out; } cases[] = {
        {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"}, {"0.5", 0, "1"},
        {"-0.5", 0, "-1"}, {"125", -1, "130"}, {"1.2", 4, "1.2000"}, {"9.995", 2, "10.00"},
    };
    for (auto& c : cases) EXPECT_EQ(Decimal::of(c.in).round(c.n).str(), c.out) << c.in << " " << c.n;
    // Rounding would give -2.35 here; truncating drops the 9.
    EXPECT_EQ(Decimal::of("-2.349").truncate(2).str(), "-2.34");
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ((Decimal::of("0.1") + Decimal::of("0.2")).str(), "0.3");
    EXPECT_EQ((Decimal::of("1.05") * Decimal::of("3")).str(), "3.15");
    EXPECT_EQ(Decimal::divide(Decimal::of("121"), Decimal::of("1.21"), 2).str(), "100.00");
    EXPECT_EQ(Decimal::divide(Decimal(2), Decimal(3), 4).str(), "0.6667");
    EXPECT_EQ(Decimal::divide(Decimal(-2), Decimal(3), 4).str(), "-0.6667");
    // Equality goes by amount and ignores scale, so scale has to be checked through the text.
    EXPECT_TRUE(Decimal::of("1.50") == Decimal::of("1.5"));
    EXPECT_TRUE(Decimal::of("-1") < Decimal::of("0.001"));
    EXPECT_THROW(Decimal::divide(Decimal(1), Decimal(), 2), std::domain_error);
    Decimal big = Decimal::of("99999999999999999999999999999999999");
    // The product needs about twice the digits of `big` and must throw, not wrap.
    EXPECT_THROW(big * big, std::overflow_error);
}

TEST(Dates, CalendarAndTextForms) {
    Date d{2024, 2, 29};
    EXPECT_TRUE(d.valid());
    EXPECT_EQ(d.str(), "2024.02.29");
    EXPECT_EQ(d.plus_days(1).str(), "2024.03.01");
    EXPECT_EQ(Date::from_days(d.days()), d);
    EXPECT_EQ((Date{1970, 1, 1}.days()), 0);
    // Sunday is day 7, not 0.
    EXPECT_EQ((Date{2026, 12, 27}.weekday()), 7);
    EXPECT_FALSE(Date::parse("2023.02.29"));
    EXPECT_EQ(Date::parse("20231231")->str(), "2023.12.31");
    auto t = DateTime::parse("2023-05-06 07:08:09.120");
    ASSERT_TRUE(t);
    // The text form leaves out milliseconds, so they are checked on their own.
    EXPECT_EQ(t->str(), "2023.05.06 07:08:09");
    EXPECT_EQ(t->millis, 120);
    EXPECT_EQ(DateTime::from_millis(t->millis_since_epoch()), *t);
    EXPECT_FALSE(DateTime::parse("2023-05-06 25:00"));
}

TEST(Values, TextAndNumbers) {
    EXPECT_TRUE(db::Value().is_null());
    // A literal's pointer converts to bool more readily than to std::string, so this depends on
    // the const char* constructor.
    EXPECT_TRUE(db::Value("abc").is<std::string>());  // not a bool
    EXPECT_EQ(db::Value(Decimal::of("3.50")).text(), "3.50");
    EXPECT_EQ(db::Value(42).decimal().str(), "42");
    EXPECT_EQ(db::Value(Date{2020, 1, 2}).text(), "2020.01.02");
    EXPECT_EQ(db::Value(std::string(" 17 ")).integer(), 17);
}
