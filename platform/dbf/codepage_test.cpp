/*
 * Checks the conversion between UTF-8 and the single-byte code pages in both directions, the
 * refusal of characters that a page lacks, and the mapping between header marks and pages.
 * Expected bytes are written out, since a mistake made alike in both directions would survive a
 * round trip.
 */
#include "platform/dbf/codepage.h"

#include <gtest/gtest.h>

namespace dbf {
namespace {

TEST(DbfCodepage, LithuanianLettersAndQuotesBothWays) {
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case cases[] = {
        {"ą", 0xE0}, {"č", 0xE8}, {"ę", 0xE6}, {"ė", 0xEB}, {"į", 0xE1}, {"š", 0xF0}, {"ų", 0xF8}, {"ū", 0xFB},
        {"ž", 0xFE}, {"Ą", 0xC0}, {"Č", 0xC8}, {"Ę", 0xC6}, {"Ė", 0xCB}, {"Į", 0xC1}, {"Š", 0xD0}, {"Ų", 0xD8},
        {"Ū", 0xDB}, {"Ž", 0xDE}, {"„", 0x84}, {"“", 0x93}, {"€", 0x80},
    };
    for (const Case& c : cases) {
        std::string out, bad;
        ASSERT_TRUE(encode(c.utf8, 1257, out, bad)) << c.utf8;
        // "ą" is two bytes in UTF-8 and must come out as the single byte 0xE0.
        EXPECT_EQ(out, std::string(1, char(c.byte))) << c.utf8;
        EXPECT_EQ(decode(out, 1257), c.utf8);
    }
    std::string out, bad;
    ASSERT_TRUE(encode("Sąskaita „Nr. 5“ – ok", 1257, out, bad));
    EXPECT_EQ(decode(out, 1257), "Sąskaita „Nr. 5“ – ok");
}

TEST(DbfCodepage, CharacterOutsideThePageIsRefusedNotDropped) {
    std::string out, bad;
    EXPECT_FALSE(encode("Москва", 1257, out, bad));
    // Holds the first refused character in quotes, not the whole word.
    EXPECT_EQ(bad, "\"М\"");
    // The letter exists in 1257 but not in 1252, so the page argument decides.
    EXPECT_FALSE(encode("ą", 1252, out, bad));
    EXPECT_FALSE(encode("\xC3", 1257, out, bad));  // cut UTF-8
}

TEST(DbfCodepage, OlderPagesAndMarks) {
    EXPECT_EQ(decode("\xE9", 1252), "é");
    EXPECT_EQ(decode("\x82", 437), "é");
    EXPECT_EQ(decode("\x9A", 1252), "š");
    // Bytes a page leaves undefined come back as the same bytes.
    std::string out, bad;
    ASSERT_TRUE(encode(decode("\x81\xA1", 1257), 1257, out, bad));
    EXPECT_EQ(out, "\x81\xA1");

    // Three marks read as 1257, but only 0xCC is given back for it.
    EXPECT_EQ(codepage_of_mark(0xCC), 1257);
    EXPECT_EQ(codepage_of_mark(0x57), 1257);
    EXPECT_EQ(codepage_of_mark(0x00), 1257);
    EXPECT_EQ(codepage_of_mark(0x03), 1252);
    EXPECT_EQ(codepage_of_mark(0x01), 437);
    EXPECT_EQ(codepage_of_mark(0xC9), 0);
    EXPECT_EQ(mark_of_codepage(1257), 0xCC);
}

}  // namespace
}  // namespace dbf
