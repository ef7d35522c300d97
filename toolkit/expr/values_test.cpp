#include "toolkit/expr/values.h"

#include <gtest/gtest.h>

namespace {

db::Decimal dec(const char* s) { return db::Decimal::of(s); }

TEST(ValueHelpers, Inline1MatchesListItems) {
    struct Case {
        db::Value value, list, mode;
        bool want;
    } cases[] = {
        {"2710", "271,61", 1, true},
        {"2710", "271,61", 0, false},
        {"271", "271,61", 0, true},
        {"271", "271,61", db::Value(), true},       // no mode: equality
        {"61", " 271 ,  61 ", 0, true},              // blanks around the commas do not count
        {" 6 1", "271,61", 0, true},                 // nor inside the value
        {"2710", "271", 1, true},                    // a single item
        {"5", "271,61", 1, false},
        {"5", "271,,61", 1, true},                   // an empty item is a prefix of every value
        {"5", ",271", 1, true},
        {"5", "271,", 1, true},
        {"5", "271,,61", 0, false},                  // ...and equals nothing
        {0, "0,1", 0, false},                        // the number 0 is empty
        {"271", "   ", 1, false},                    // a blank list
        {"", "271", 1, false},
        {db::Value(), "271", 1, false},
        {"271", db::Value(), 1, false},
        {dec("12.6"), "13", 0, true},                // a number compares as its rounded whole text
        {dec("12.4"), "13", 0, false},
        {271, "271,61", 0, true},
        {"2710", 271, 1, true},
        {"4430", "41,42,443", "1", true},            // a mode given as text
        {"abc", "ABC", 0, false},                    // letter case counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::inline1(c.value, c.list, c.mode), c.want)
            << c.value.text() << " in " << c.list.text() << " mode " << c.mode.text();
    // Long lists are read to their end.
    std::string list;
    for (int i = 0; i < 200; ++i) list += "9" + std::to_string(1000 + i) + ",";
    list += "6";
    EXPECT_TRUE(tk::inline1("6", list, 0));
    EXPECT_TRUE(tk::inline1("611", list, 1));
}

TEST(ValueHelpers, VatAndPercentExact) {
    EXPECT_EQ(tk::pvm(dec("121"), dec("21"), "-"), dec("100"));
    EXPECT_EQ(tk::pvm(dec("100"), dec("21"), "+"), dec("121"));
    EXPECT_EQ(tk::pvm(dec("100"), dec("21"), "*"), dec("100"));
    EXPECT_EQ(tk::pvm(dec("100.1234567"), dec("21"), ""), dec("100.1234567"));  // unchanged, unrounded
    EXPECT_EQ(tk::pvm(dec("10"), dec("21"), "-"), dec("8.264463"));              // 8.26446280...
    EXPECT_EQ(tk::pvm(dec("0.0000005"), dec("0"), "+"), dec("0.000001"));        // halves away from zero
    EXPECT_EQ(tk::pvm(dec("-0.0000005"), dec("0"), "+"), dec("-0.000001"));
    EXPECT_EQ(tk::pvm(dec("1.005"), dec("9"), "+"), dec("1.09545"));
    EXPECT_TRUE(tk::pvm(db::Value(), dec("21"), "+").is_null());
    EXPECT_TRUE(tk::pvm(dec("10"), db::Value(), "+").is_null());
    EXPECT_EQ(tk::pvm(db::Value(dec("121")), db::Value(21), db::Value("-")), db::Value(dec("100")));

    EXPECT_EQ(tk::proc(dec("100"), dec("-10")), dec("90"));
    EXPECT_EQ(tk::proc(dec("0"), dec("37.5")), dec("0"));
    EXPECT_EQ(tk::proc(dec("19.99"), dec("21")), dec("24.1879"));  // unrounded
    EXPECT_EQ(tk::proc(dec("0.01"), dec("0.5")), dec("0.01005"));
    EXPECT_TRUE(tk::proc(db::Value(), db::Value(5)).is_null());
}

}  // namespace
