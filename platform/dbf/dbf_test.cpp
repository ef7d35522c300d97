/*
 * Exercises the local table store on real files: tables are written, reopened and compared as
 * values, and at key points as raw bytes. Some tables and memo files are assembled by hand, so the
 * reader is not judged by the store's own writer alone, and the writer's output is held against
 * the same hand-made layout. Other tests cover failures: a value that does not fit, a rewrite that
 * stops, a broken file, a lock held elsewhere. The fixture gives a test its own folder, and
 * error_of turns a store error into text whose wording can be checked.
 */
#include "platform/dbf/dbf.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace dbf {
// Readable failures: a field shows as its definition.
void PrintTo(const Field& f, std::ostream* os) { *os << describe(f); }

namespace {

namespace fs = std::filesystem;
using db::Date;
using db::DateTime;
using db::Decimal;
using db::Value;

// Keeps a test's tables in one folder that starts empty and is removed afterwards, which lets
// files() show exactly what an operation left behind.
class Dbf : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name keep runs side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("dbf_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so what a crashed run left under this name is cleared
        // first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file(const std::string& name) const { return dir_ / name; }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file with the given bytes; tests use it to plant hand-made, foreign or
    // damaged files.
    static void spit(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Catches the store's own Error; any other exception escapes and fails the test. When nothing
    // is thrown, the "(no error)" text contains none of the phrases the tests search for, so a
    // failure that does not happen is noticed too.
    template <class F>
    static std::string error_of(F f) {
        try {
            f();
        } catch (const Error& e) {
            return e.what();
        }
        return "(no error)";
    }
    fs::path dir_;
};

DateTime dt(int y, int mo, int d, int h, int mi, int s, int ms) { return DateTime{Date{y, mo, d}, h, mi, s, ms}; }

TEST_F(Dbf, EveryFieldTypeRoundTrips) {
    // Width 0 leaves a fixed-size type to take its own width. The last two fields are nullable,
    // which brings the null flags into play.
    std::vector<Field> fields = {
        {"kodas", 'C', 10, 0, false}, {"kiekis", 'N', 12, 3, false}, {"nr", 'N', 20, 0, false},
        {"f", 'F', 10, 2, false},     {"aktyvus", 'L', 0, 0, false}, {"data", 'D', 0, 0, false},
        {"sk", 'I', 0, 0, false},     {"laikas", 'T', 0, 0, false},  {"suma", 'Y', 0, 0, false},
        {"b", 'B', 0, 0, false},      {"pastaba", 'M', 0, 0, false}, {"galbut", 'N', 8, 2, true},
        {"tekstas", 'C', 5, 0, true},
    };
    // Long enough to need several memo blocks, and ending in blanks, which a memo keeps and a C
    // field would lose.
    const std::string long_text = std::string(700, 'x') + "ąčęėįšųūž\n\tgalas  ";
    // The first row sits at the limits: the largest 64-bit integer, the smallest 32-bit one, and
    // -922337203685477.5808, which is -2^63 counted in ten-thousandths. The second mixes in blank
    // values such as the empty text and the empty date.
    std::vector<db::Row> rows = {
        {"A1", Decimal::of("-12.345"), int64_t(9223372036854775807LL), Decimal::of("0.50"), true, Date{2024, 2, 29},
         int64_t(-2147483647 - 1), dt(1999, 12, 31, 23, 59, 59, 999), Decimal::of("-922337203685477.5808"), 0.1,
         long_text, Value(), Value()},
        {"", Decimal::of("0.000"), int64_t(-5), Decimal::of("-1.25"), false, Date{}, int64_t(2147483647), DateTime{},
         Decimal::of("0.0001"), -1e300, "", Decimal::of("3.10"), "Ūž"},
    };
    {
        // The inner block closes the table before it is opened again: create() holds it
        // exclusively, so a second open would wait and then fail.
        Table t = Table::create(file("visi.dbf"), fields);
        for (const auto& r : rows) t.append(r);
    }
    Table t = Table::open(file("visi.dbf"));
    ASSERT_EQ(t.record_count(), 2u);
    // Value equality compares the held type as well as the content, so an integer that came back
    // as a Decimal would fail here even with the same amount.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(t.get(r, int(i)), rows[r][i]) << "row " << r << " " << fields[i].name;
    // Decimals keep the field's scale; numbers without decimals come back as integers.
    EXPECT_EQ(t.get(0, "kiekis").as<Decimal>().scale(), 3);
    EXPECT_TRUE(t.get(1, "nr").is<int64_t>());
    // Updating in place, memo growing past its blocks and shrinking.
    t.set(1, "pastaba", long_text + long_text);
    t.set(0, "pastaba", "trumpas");
    // Row 0 goes from null to a value and row 1 the other way, so the null flag must be both
    // cleared and set.
    t.set(0, "galbut", Decimal::of("7"));
    t.set(1, "galbut", Value());
    EXPECT_EQ(t.get(1, "pastaba"), Value(long_text + long_text));
    EXPECT_EQ(t.get(0, "pastaba"), Value("trumpas"));
    EXPECT_EQ(t.get(0, "galbut"), Value(Decimal::of("7.00")));
    EXPECT_TRUE(t.get(1, "galbut").is_null());
    EXPECT_EQ(t.fields(), Table::open(file("visi.dbf")).fields());
}

TEST_F(Dbf, DBase3TableWithDbtMemo) {
    {
        Table t = Table::create(file("senas.dbf"),
                                {{"vardas", 'C', 20, 0, false}, {"kiek", 'N', 5, 0, false}, {"txt", 'M', 0, 0, false}},
                                Layout{Format::DBase3, 1257});
        // 600 characters do not fit in one 512-byte block of a .dbt file.
        t.append({"Šarūnas", 12, std::string(600, 'q')});
        t.append({"Jonas", -3, "du"});
    }
    std::string bytes = slurp(file("senas.dbf"));
    // char may be signed, and then 0x83 would compare as a negative number without the cast.
    EXPECT_EQ(uint8_t(bytes[0]), 0x83);
    EXPECT_TRUE(fs::exists(file("senas.dbt")));
    Table t = Table::open(file("senas.dbf"));
    EXPECT_EQ(t.format(), Format::DBase3);
    EXPECT_EQ(t.get(0, "txt"), Value(std::string(600, 'q')));
    EXPECT_EQ(t.get(1, "txt"), Value("du"));
    EXPECT_EQ(t.get(0, "vardas"), Value("Šarūnas"));
    // The field was declared with width 0; this format keeps the memo's block number as ten
    // characters of text.
    EXPECT_EQ(t.fields()[2].width, 10);
    EXPECT_NE(error_of([&] { Table::create(file("x.dbf"), {{"n", 'I', 0, 0, false}}, Layout{Format::DBase3, 1257}); }).find("dBase III"),
              std::string::npos);
}

// Header bytes laid out by hand, as the later form writes them: a test that the store reads real
// tables, not only its own.
struct HandField {
    // Upper case and at most 10 characters, as the name is stored on disk. In `flags`, 2 marks a
    // nullable field.
    const char* name;
    char type;
    int width, decimals, flags;
};

std::string hand_header(uint8_t version, uint8_t cp_mark, uint8_t table_flags, uint32_t records,
                        const std::vector<HandField>& fields, bool backlink) {
    // Starts at 1 for the deletion mark in front of the fields.
    int rec_len = 1;
    for (const auto& f : fields) rec_len += f.width;
    // A fixed part of 32 bytes, 32 for each field, the closing 0x0D, and 263 more bytes in the
    // later form. Nine fields with that tail give 32 + 288 + 1 + 263 = 584.
    int header_len = 32 + 32 * int(fields.size()) + 1 + (backlink ? 263 : 0);
    // Bytes that are not set below stay zero, which also pads the field names.
    std::string h(size_t(header_len), '\0');
    h[0] = char(version);
    // The year byte counts from 1900.
    h[1] = 124, h[2] = 5, h[3] = 17;  // 2024-05-17
    // The two low bytes of the count are enough for the few rows used here.
    h[4] = char(records & 0xFF), h[5] = char(records >> 8);
    h[8] = char(header_len & 0xFF), h[9] = char(header_len >> 8);
    h[10] = char(rec_len & 0xFF), h[11] = char(rec_len >> 8);
    h[28] = char(table_flags);
    h[29] = char(cp_mark);
    int offset = 1;
    for (size_t i = 0; i < fields.size(); ++i) {
        char* d = &h[32 + 32 * i];
        std::memcpy(d, fields[i].name, std::strlen(fields[i].name));
        d[11] = fields[i].type;
        // The field's place in the row; the first is at 1, just after the deletion mark.
        d[12] = char(offset & 0xFF), d[13] = char(offset >> 8);
        d[16] = char(fields[i].width);
        d[17] = char(fields[i].decimals);
        d[18] = char(fields[i].flags);
        offset += fields[i].width;
    }
    // Closes the field list; a reader finds the end of the fields by it.
    h[32 + 32 * fields.size()] = 0x0D;
    return h;
}

// Numbers in the table file have the low byte first: 258 gives 02 01 00 00.
std::string le32s(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// Numbers in an .fpt file have the high byte first, unlike those in the table: 9 gives 00 00 00
// 09.
std::string be32s(uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

TEST_F(Dbf, ReadsAHandMadeFoxProTable) {
    std::string f = hand_header(0x30, 0xCC, 0x02, 3,
                                {{"PAV", 'C', 6, 0, 0},
                                 {"KIEKIS", 'N', 7, 2, 0},
                                 {"DATA", 'D', 8, 0, 0},
                                 {"YRA", 'L', 1, 0, 0},
                                 {"SK", 'I', 4, 0, 0},
                                 {"LAIKAS", 'T', 8, 0, 0},
                                 {"SUMA", 'Y', 8, 0, 0},
                                 {"PASTABA", 'M', 4, 0, 2},
                                 {"_NullFlags", '0', 1, 0, 5}},
                                true);
    // Row 1: "Žąsis" in code page 1257, 1234.50, 2023-11-05, true, 42, 2000-01-01 12:00:00.5, 12.3400, memo block 8.
    f += std::string(" \xDE\xE0sis ") + "1234.50" + "20231105" + "T" + le32s(42) + le32s(2451545) + le32s(43200500) +
         le32s(123400) + std::string(4, '\0') + le32s(8) + std::string(1, '\0');
    // Row 2, deleted.
    f += std::string("*gone  ") + "   1.00" + "        " + "F" + le32s(uint32_t(-7)) + std::string(8, '\0') +
         std::string(8, '\0') + le32s(0) + std::string(1, '\0');
    // Row 3: the memo is null (bit 0 of the null flags).
    f += std::string(" x     ") + "  -0.05" + "19991231" + " " + le32s(0) + std::string(8, '\0') + std::string(8, '\0') +
         le32s(0) + std::string(1, '\x01');
    // The end mark after the last row.
    f += '\x1A';
    spit(file("RANKA.DBF"), f);
    std::string memo(512, '\0');
    // The next free block is 9, since the one text below takes block 8.
    memo.replace(0, 4, be32s(9));
    // The block size, high byte first: 64. Block 8 therefore starts at 8 * 64 = 512, right after
    // this header.
    memo[6] = 0, memo[7] = 64;
    // A memo block starts with its kind and the text's length in bytes, here 1 and 9, so the zeros
    // added next to fill the block are not part of the text.
    std::string block = be32s(1) + be32s(9) + "\x84Taip\x93 ok";  // „Taip“ ok in code page 1257
    block.resize(64, '\0');
    spit(file("RANKA.FPT"), memo + block);

    Table t = Table::open(file("RANKA.DBF"));
    // The header describes nine fields; the one holding the null flags is not shown to callers.
    ASSERT_EQ(t.fields().size(), 8u);
    // The name comes back in lower case, and flag 2 becomes `nullable`.
    EXPECT_EQ(t.fields()[7], (Field{"pastaba", 'M', 4, 0, true}));
    EXPECT_EQ(t.field_index("KIEKIS"), 1);
    EXPECT_EQ(t.field_index("Kiekis"), 1);
    // Hiding a deleted row does not renumber the rest: the third row is still record 2.
    EXPECT_EQ(t.records(), (std::vector<size_t>{0, 2}));
    EXPECT_EQ(t.records(Deleted::Included).size(), 3u);
    EXPECT_TRUE(t.deleted(1));
    db::Row r = t.row(0);
    EXPECT_EQ(r[0], Value("Žąsis"));
    EXPECT_EQ(r[1], Value(Decimal::of("1234.50")));
    EXPECT_EQ(r[2], Value(Date{2023, 11, 5}));
    EXPECT_EQ(r[3], Value(true));
    EXPECT_EQ(r[4], Value(42));
    // Stored as a day number and milliseconds after midnight: 43200500 is 12 hours (43200000) and
    // half a second.
    EXPECT_EQ(r[5], Value(dt(2000, 1, 1, 12, 0, 0, 500)));
    // Money is a whole number of ten-thousandths, so 123400 reads as 12.3400.
    EXPECT_EQ(r[6], Value(Decimal::of("12.3400")));
    EXPECT_EQ(r[7], Value("„Taip“ ok"));
    // Record 1 is marked deleted, yet it can still be read by its number.
    EXPECT_EQ(t.get(1, "sk"), Value(-7));
    EXPECT_EQ(t.get(2, "kiekis"), Value(Decimal::of("-0.05")));
    // The byte on disk is a blank, neither T nor F.
    EXPECT_EQ(t.get(2, "yra"), Value(false));
    // Bit 0 belongs to this field because it is the first nullable one.
    EXPECT_TRUE(t.get(2, "pastaba").is_null());
    EXPECT_EQ(t.get(1, "data"), Value(Date{}));

    // What the store writes into it lands where the hand-made layout says.
    t.set(2, "sk", 258);
    t.set(2, "pav", "ėė");
    std::string after = slurp(file("RANKA.DBF"));
    // The header takes 584 bytes and a row 48, so the third row starts at 584 + 96 = 680.
    size_t row3 = 32 + 9 * 32 + 1 + 263 + 2 * 48;
    // The + 1 steps over the deletion mark. Two letters of four UTF-8 bytes become two bytes, and
    // four blanks fill the field.
    EXPECT_EQ(after.substr(row3 + 1, 6), "\xEB\xEB    ");
    // The integer lies after the mark and the fields of 6, 7, 8 and 1 bytes, at 23. The value 258
    // differs in its two low bytes, so a wrong byte order would show.
    EXPECT_EQ(after.substr(row3 + 23, 4), le32s(258));
}

TEST_F(Dbf, WritesTheRealLayout) {
    {
        Table t = Table::create(file("new.dbf"), {{"pav", 'C', 6, 0, false}, {"kiekis", 'N', 7, 2, false}, {"pastaba", 'M', 0, 0, true}});
        t.append({"ą", Decimal::of("-1.5"), "m"});
    }
    std::string want = hand_header(0x30, 0xCC, 0x02, 1,
                                   {{"PAV", 'C', 6, 0, 0}, {"KIEKIS", 'N', 7, 2, 0}, {"PASTABA", 'M', 4, 0, 2}, {"_NullFlags", '0', 1, 0, 5}},
                                   true);
    // One row in order: deletion mark and padded text, the number right-aligned in 7 characters,
    // memo block 8, null flags, end mark.
    want += std::string(" \xE0     ") + "  -1.50" + le32s(8) + std::string(1, '\0') + "\x1A";
    std::string got = slurp(file("new.dbf"));
    ASSERT_EQ(got.size(), want.size());
    // These three bytes depend on the day the test runs; taking them over lets the rest of the
    // file be compared whole.
    got.replace(1, 3, want.substr(1, 3));  // the date of the last change
    EXPECT_EQ(got, want);
    std::string memo = slurp(file("new.fpt"));
    // A 512-byte header and one block of 64.
    ASSERT_EQ(memo.size(), 576u);
    // The explicit length 4 is needed because the literal begins with zero bytes and would
    // otherwise count as empty.
    EXPECT_EQ(memo.substr(0, 8), be32s(9) + std::string("\0\0\0\x40", 4));
    EXPECT_EQ(memo.substr(512, 9), be32s(1) + be32s(1) + "m");
}

TEST_F(Dbf, ReadsHandMadeDBase3TablesWithOldMarksAndDbt) {
    // No code page mark and the "workstation page" mark both read as the Baltic page.
    for (uint8_t mark : {uint8_t(0x00), uint8_t(0x57)}) {
        std::string f = hand_header(0x83, mark, 0, 1, {{"VARDAS", 'C', 8, 0, 0}, {"SUMA", 'N', 6, 1, 0}, {"TXT", 'M', 10, 0, 0}}, false);
        // The literal is split after \xC8 because the "e" that follows is a hex digit and would be
        // read into the escape. The memo's block number is right-aligned text of ten characters.
        f += std::string(" \xC8" "esnys  ") + "  -2.5" + "         1" + "\x1A";
        spit(file("old.dbf"), f);
        std::string dbt(512, '\0');
        // In a .dbt file the next free block is written low byte first, unlike in an .fpt file.
        dbt.replace(0, 4, le32s(2));
        // The text fills block 1, at byte 512. This format stores no length; the pair of 0x1A
        // bytes ends the text.
        spit(file("old.dbt"), dbt + "pirma eilute\r\nantra\x1A\x1A" + std::string(490, '\0'));
        Table t = Table::open(file("old.dbf"));
        EXPECT_EQ(t.codepage(), 1257);
        EXPECT_EQ(t.row(0), (db::Row{"Česnys", Decimal::of("-2.5"), "pirma eilute\r\nantra"}));
    }
    // A Western table reads in its own page.
    std::string f = hand_header(0x03, 0x03, 0, 1, {{"NAME", 'C', 4, 0, 0}}, false);
    f += std::string(" Jos\xE9") + "\x1A";
    spit(file("west.dbf"), f);
    EXPECT_EQ(Table::open(file("west.dbf")).get(0, "name"), Value("José"));
    // Writing a Lithuanian letter there is refused, naming the field.
    Table w = Table::open(file("west.dbf"));
    // The table's page is 1252, which has no byte for this letter, although 1257 does.
    EXPECT_NE(error_of([&] { w.set(0, "name", "Ą"); }).find("field name C(4)"), std::string::npos);
}

TEST_F(Dbf, TextsInTheTableArePage1257AndUnencodableOnesAreRefused) {
    Table t = Table::create(file("lt.dbf"), {{"pav", 'C', 40, 0, false}});
    t.append({"ąčęėįšųūžĄČĘĖĮŠŲŪŽ„“"});
    std::string bytes = slurp(file("lt.dbf"));
    EXPECT_EQ(uint8_t(bytes[29]), 0xCC);
    // The bytes are looked up in the file itself, since reading back would hide a mistake made
    // alike in both directions.
    EXPECT_NE(bytes.find("\xE0\xE8\xE6\xEB\xE1\xF0\xF8\xFB\xFE\xC0\xC8\xC6\xCB\xC1\xD0\xD8\xDB\xDE\x84\x93"), std::string::npos);
    EXPECT_EQ(t.get(0, "pav"), Value("ąčęėįšųūžĄČĘĖĮŠŲŪŽ„“"));
    std::string e = error_of([&] { t.append({"Привет"}); });
    EXPECT_NE(e.find("field pav C(40)"), std::string::npos) << e;
    EXPECT_NE(e.find("lt.dbf"), std::string::npos) << e;
    // The refused append must not leave a row behind.
    EXPECT_EQ(t.record_count(), 1u);
}

TEST_F(Dbf, ValuesThatDoNotFitAreErrorsNotCuts) {
    Table t = Table::create(file("v.dbf"), {{"c", 'C', 3, 0, false}, {"n", 'N', 5, 2, false}, {"i", 'I', 0, 0, false}});
    // Each row is wrong in one field. 123.45 needs six characters where the field has five, and
    // 2^40 is past the range of a 32-bit integer.
    const std::pair<db::Row, const char*> cases[] = {
        {{"abcd", 0, 0}, "field c C(3)"},
        {{"a", Decimal::of("123.45"), 0}, "field n N(5,2)"},
        {{"a", 1, int64_t(1) << 40}, "field i I"},
        {{"a", 1, Decimal::of("1.5")}, "not a whole number"},
        {{"a", "x1", 0}, "not a number"},
    };
    for (const auto& [row, text] : cases) {
        std::string e = error_of([&] { t.append(row); });
        EXPECT_NE(e.find(text), std::string::npos) << e;
    }
    // Five refused appends went to the same table, and none may have left a partial row.
    EXPECT_EQ(t.record_count(), 0u);
    t.append({"ab   ", Decimal::of("99.994"), 7});  // trailing blanks are padding; the field's decimals round
    // 99.994 rounds to 99.99, which exactly fills the five characters.
    EXPECT_EQ(t.row(0), (db::Row{"ab", Decimal::of("99.99"), 7}));
}

TEST_F(Dbf, DeletedRowsAreHiddenUnlessAskedFor) {
    {
        Table made = Table::create(file("d.dbf"), {{"k", 'C', 2, 0, false}});
        for (const char* k : {"a", "b", "c"}) made.append({k});
    }
    Table t = Table::open(file("d.dbf"));
    t.mark_deleted(1);
    // Opened separately, so it sees the mark as it stands in the file, not as `t` remembers it.
    Table again = Table::open(file("d.dbf"));
    EXPECT_EQ(again.records(), (std::vector<size_t>{0, 2}));
    db::ResultSet rs = again.read_all();
    ASSERT_EQ(rs.size(), 2u);
    // Row 1 of the result is record 2 of the table, since the hidden row is left out.
    EXPECT_EQ(rs.rows[1][0], Value("c"));
    EXPECT_EQ(again.read_all(Deleted::Included).size(), 3u);
    t.mark_deleted(1, false);
    // `again` was open before the mark was taken back, so marks must be read afresh on each call.
    EXPECT_EQ(again.records().size(), 3u);
}

TEST_F(Dbf, AddFieldKeepsEveryRowAndLeavesNoTemporaryFiles) {
    {
        Table t = Table::create(file("user.dbf"),
                                {{"serv", 'C', 30, 0, false}, {"kiek", 'N', 8, 2, true}, {"pastaba", 'M', 0, 0, false}});
        t.append({"serveris", Decimal::of("1.50"), std::string(300, 'm')});
        // Between them the rows hold a long memo, a null and a deletion mark, which the rewrites
        // below must carry over.
        t.append({"kitas", Value(), "trumpa"});
        t.mark_deleted(1);
    }
    Table shared = Table::open(file("user.dbf"));
    // A rewrite renames a new file over the old one, and another opener would go on using the old
    // file; hence the demand for an exclusive open.
    EXPECT_NE(error_of([&] { shared.add_field({"foto_kel", 'C', 254, 0, false}); }).find("exclusive"), std::string::npos);
    // Must come before the exclusive open, which would otherwise wait and fail.
    shared.close();

    Table t = Table::open(file("user.dbf"), Open::Exclusive);
    // Field names ignore letter case, so SERV repeats serv.
    EXPECT_NE(error_of([&] { t.add_field({"SERV", 'C', 5, 0, false}); }).find("already"), std::string::npos);
    // Three rewrites follow on one open table, so it has to carry on with the new file after each.
    t.add_field({"foto_kel", 'C', 254, 0, false});
    t.add_field({"paral_1", 'N', 1, 0, true});
    t.add_field({"kita", 'M', 0, 0, false});
    // Deleted rows are included so that both rows get the text.
    for (size_t r : t.records(Deleted::Included)) t.set(r, "foto_kel", "C:\\oxa\\foto\\");
    t.set(0, "kita", "antras memo");
    t.close();

    Table back = Table::open(file("user.dbf"));
    ASSERT_EQ(back.fields().size(), 6u);
    // The 0 shows that a nullable field added without a value gets its blank value in old rows,
    // not null.
    EXPECT_EQ(back.row(0), (db::Row{"serveris", Decimal::of("1.50"), std::string(300, 'm'), "C:\\oxa\\foto\\", 0, "antras memo"}));
    EXPECT_EQ(back.row(1), (db::Row{"kitas", Value(), "trumpa", "C:\\oxa\\foto\\", 0, ""}));
    EXPECT_TRUE(back.deleted(1));
    EXPECT_EQ(files(), (std::vector<std::string>{"user.dbf", "user.fpt"}));
}

// A field added with a value: every row has it in the same rewrite, deleted rows too; a value the
// field cannot hold leaves the table as it was, without the field and without temporary files.
TEST_F(Dbf, AddFieldWithAValueFillsEveryRowOrNothing) {
    {
        Table t = Table::create(file("user.dbf"), {{"serv", 'C', 10, 0, false}});
        t.append({"a"});
        t.append({"b"});
        t.append({"c"});
        t.mark_deleted(2);
    }
    Table t = Table::open(file("user.dbf"), Open::Exclusive);
    t.add_field({"paral_1", 'N', 1, 0, false}, Value(7));
    // 12 needs two characters and the field has one.
    EXPECT_NE(error_of([&] { t.add_field({"paral_2", 'N', 1, 0, false}, Value(12)); }).find("does not fit"),
              std::string::npos);
    EXPECT_NE(error_of([&] { t.add_field({"pastaba", 'M', 0, 0, false}, Value("x")); }).find("memo"), std::string::npos);
    t.add_field({"paral_3", 'N', 1, 0, false}, Value());
    t.close();
    Table back = Table::open(file("user.dbf"));
    // The original field and the two accepted ones; the two refused ones left no trace.
    ASSERT_EQ(back.fields().size(), 3u);
    // The first cell is compared with itself, so the check rests on the added 7 and 0.
    for (size_t r : back.records(Deleted::Included)) EXPECT_EQ(back.row(r), (db::Row{back.get(r, 0), 7, 0}));
    EXPECT_TRUE(back.deleted(2));
    // The refused memo field did not leave a memo file either.
    EXPECT_EQ(files(), (std::vector<std::string>{"user.dbf"}));
}

TEST_F(Dbf, AddingALaterFieldToADBase3TableMakesItTheLaterForm) {
    {
        Table t = Table::create(file("s.dbf"), {{"forma", 'C', 10, 0, false}, {"reiksme", 'N', 10, 0, false}}, Layout{Format::DBase3, 1257});
        t.append({"pard", 5});
    }
    Table t = Table::open(file("s.dbf"), Open::Exclusive);
    t.add_field({"reiksmen", 'N', 14, 4, false});
    // dBase III has no T fields, so the table has to change its format to take this one.
    t.add_field({"kada", 'T', 0, 0, true});
    t.close();
    Table back = Table::open(file("s.dbf"));
    EXPECT_EQ(back.format(), Format::FoxPro);
    // Existing rows get blank values: a zero at the new field's scale and the empty date-time.
    EXPECT_EQ(back.row(0), (db::Row{"pard", 5, Decimal::of("0.0000"), DateTime{}}));
}

TEST_F(Dbf, ResultSetBackupKeepsEveryValue) {
    db::ResultSet rs;
    auto col = [](const char* n, db::ColType t, int w, int s, bool nullable) {
        db::Column c;
        c.name = n;
        c.type = t;
        c.width = w;
        c.scale = s;
        c.nullable = nullable;
        return c;
    };
    // The first two names are alike in their first ten characters, so cutting them makes a clash
    // that has to be resolved.
    rs.columns = {col("pard_kiekis_a", db::ColType::Numeric, 12, 3, false),
                  col("pard_kiekis_b", db::ColType::Numeric, 12, 3, true),
                  col("pard_id", db::ColType::Int, 10, 0, false),
                  col("pard_pastaba", db::ColType::VarChar, 2000, 0, true),
                  col("pard_kaina", db::ColType::Numeric, 14, 6, true),
                  col("pard_data", db::ColType::DateTime, 23, 3, true),
                  col("pard_dok", db::ColType::Date, 10, 0, true),
                  col("pard_suma", db::ColType::Money, 19, 4, false),
                  col("pard_koef", db::ColType::Float, 53, 0, true),
                  col("pard_yra", db::ColType::Bit, 1, 0, false),
                  col("pard_big", db::ColType::BigInt, 19, 0, false),
                  col("pard_kod", db::ColType::Char, 10, 0, false)};
    std::string thousand;
    while (thousand.size() < 1000 * 2) thousand += "ąb";  // 1000 characters, two bytes each in UTF-8 for half of them
    // "ąb" takes three bytes, so 1500 bytes are 500 pairs, or 1000 characters, and the cut does
    // not split a letter.
    thousand = thousand.substr(0, 1500);
    // Counts the bytes that are not UTF-8 continuation bytes, one for each character.
    ASSERT_EQ(std::count_if(thousand.begin(), thousand.end(), [](char c) { return (c & 0xC0) != 0x80; }), 1000);
    rs.rows = {
        {Decimal::of("1.500"), Value(), 1, thousand, Decimal::of("-0.000001"), dt(2024, 1, 2, 3, 4, 5, 997), Date{2024, 1, 2},
         Decimal::of("12.3400"), 0.25, true, int64_t(-9223372036854775807LL - 1), "A-1"},
        {Decimal::of("-999999999.999"), Decimal::of("0.000"), 2, Value(), Value(), Value(), Value(), Decimal::of("0.0000"), Value(),
         false, int64_t(3), ""},
    };
    // The old file is not even a table, so replacing it must not depend on reading it.
    spit(file("tmp_pardavimai.dbf"), "old");
    std::vector<std::string> names = write_result_set(file("tmp_pardavimai.dbf"), rs);
    ASSERT_EQ(names.size(), rs.columns.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_LE(names[i].size(), 10u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]);
    }
    // The first of two clashing names keeps the plain cut; the numbered ending goes to the later
    // one.
    EXPECT_EQ(names[0], "pard_kieki");
    EXPECT_EQ(names[2], "pard_id");

    Table t = Table::open(file("tmp_pardavimai.dbf"));
    // The declared width of 2000 is past the 254 that a C field can hold.
    EXPECT_EQ(t.fields()[3].type, 'M');
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(t.fields()[i].name, names[i]);
    db::ResultSet back = t.read_all();
    ASSERT_EQ(back.size(), 2u);
    for (size_t r = 0; r < 2; ++r)
        for (size_t i = 0; i < names.size(); ++i) {
            const Value& want = rs.rows[r][i];
            const Value& got = back.rows[r][i];
            // A field may give back another number type than the column held, so two numbers are
            // compared by amount; other values must match in type as well.
            if (want.is_number() && got.is_number())
                EXPECT_EQ(want.decimal(), got.decimal()) << names[i];
            else
                EXPECT_EQ(want, got) << names[i];
        }
}

TEST_F(Dbf, FailedBackupLeavesTheOldFileAlone) {
    db::ResultSet rs;
    db::Column c;
    c.name = "pav";
    c.type = db::ColType::VarChar;
    c.width = 20;
    rs.columns = {c};
    // The second text has no bytes in 1257, so the failure comes after a row that is fine.
    rs.rows = {{"gerai"}, {"日本"}};
    spit(file("tmp_x.dbf"), "the old backup");
    std::string e = error_of([&] { write_result_set(file("tmp_x.dbf"), rs); });
    EXPECT_NE(e.find("field pav"), std::string::npos) << e;
    // The message counts rows from 1.
    EXPECT_NE(e.find("row 2"), std::string::npos) << e;
    EXPECT_EQ(slurp(file("tmp_x.dbf")), "the old backup");
    EXPECT_EQ(files(), (std::vector<std::string>{"tmp_x.dbf"}));
}

TEST_F(Dbf, BrokenFilesAreClearErrorsNamingTheFile) {
    {
        Table t = Table::create(file("ok.dbf"), {{"a", 'C', 4, 0, false}, {"m", 'M', 0, 0, false}});
        for (int i = 0; i < 3; ++i) t.append({"row", "memo"});
    }
    std::string good = slurp(file("ok.dbf"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::string wrong_len = good;
    // Byte 10 is the low byte of the row length, which now disagrees with the sum of the field
    // widths.
    wrong_len[10] = char(wrong_len[10] + 1);
    std::string no_end = good;
    // With two fields the closing 0x0D stands at 32 + 64 = 96.
    no_end[32 + 2 * 32] = 'X';
    // In the last case the three rows take 9 bytes each plus the end mark, 28 in all. Cutting 20
    // leaves 8, less than one row, while the header still promises three.
    const Case cases[] = {
        {"not a table", "hello world, this is not a table at all", "version byte"},
        {"tiny", "\x30", "too short"},
        {"row length", wrong_len, "broken header"},
        {"field list", no_end, "broken header"},
        {"truncated", good.substr(0, good.size() - 20), "truncated"},
    };
    for (const Case& c : cases) {
        spit(file("bad.dbf"), c.bytes);
        // The memo file is put in place so that opening fails for the damaged table and not for
        // want of its memo.
        fs::copy_file(file("ok.fpt"), file("bad.fpt"), fs::copy_options::overwrite_existing);
        std::string e = error_of([&] { Table::open(file("bad.dbf")); });
        EXPECT_NE(e.find(file("bad.dbf").string()), std::string::npos) << c.what << ": " << e;
        EXPECT_NE(e.find(c.says), std::string::npos) << c.what << ": " << e;
    }
    std::string e = error_of([&] { Table::open(file("nera.dbf")); });
    EXPECT_NE(e.find("nera.dbf does not exist"), std::string::npos) << e;
    fs::remove(file("ok.fpt"));
    e = error_of([&] { Table::open(file("ok.dbf")); });
    EXPECT_NE(e.find("ok.fpt is missing"), std::string::npos) << e;
}

TEST_F(Dbf, MemoFileIsFoundInAnyLetterCase) {
    {
        Table t = Table::create(file("USER.DBF"), {{"m", 'M', 0, 0, false}});
        t.append({"tekstas"});
    }
    // Where file names are case-sensitive, the store's own .fpt and this .FPT are different names.
    fs::rename(file("USER.fpt"), file("USER.FPT"));
    EXPECT_EQ(Table::open(file("USER.DBF")).get(0, "m"), Value("tekstas"));
}

TEST_F(Dbf, SharedAndExclusiveOpens) {
    { Table::create(file("s.dbf"), {{"k", 'C', 3, 0, false}}); }
    // A short wait, since the two refused opens below last as long as the time they are given.
    auto wait = std::chrono::milliseconds(100);
    Table a = Table::open(file("s.dbf"), Open::Shared, wait);
    Table b = Table::open(file("s.dbf"), Open::Shared, wait);  // the same file under a second alias
    // The appends alternate, so each table must find the end of the file as the other left it;
    // working from a stale count would overwrite a row.
    a.append({"a1"});
    b.append({"b1"});
    a.append({"a2"});
    EXPECT_EQ(b.record_count(), 3u);
    EXPECT_EQ(b.get(2, "k"), Value("a2"));
    b.set(0, "k", "x");
    EXPECT_EQ(a.get(0, "k"), Value("x"));
    EXPECT_NE(error_of([&] { Table::open(file("s.dbf"), Open::Exclusive, wait); }).find("in use"), std::string::npos);
    // Both have to go, as one remaining shared open would still refuse the exclusive one.
    a.close();
    b.close();
    Table x = Table::open(file("s.dbf"), Open::Exclusive, wait);
    EXPECT_NE(error_of([&] { Table::open(file("s.dbf"), Open::Shared, wait); }).find("exclusive use"), std::string::npos);
    x.close();
    EXPECT_EQ(Table::open(file("s.dbf"), Open::Shared, wait).record_count(), 3u);
}

TEST_F(Dbf, RecordLocksOfOthersAreWaitedForThenReported) {
    {
        Table t = Table::create(file("r.dbf"), {{"k", 'C', 3, 0, false}});
        t.append({"a"});
        t.append({"b"});
    }
    // Another user holding row 1 (the lock byte of a row lies at 2^40 + 2 + its number).
    int other = ::open(file("r.dbf").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    // Starting from zeros matters: this kind of lock requires l_pid to be 0.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // The first row's number is 0, so its byte is 2^40 + 2. That is far past the data, and a lock
    // may lie beyond the end of a file.
    fl.l_start = (off_t(1) << 40) + 2;
    fl.l_len = 1;
    // An F_OFD_SETLK lock belongs to the open file, not to the process, so it conflicts with the
    // store's own opens even inside this one test program.
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &fl), 0);

    Table t = Table::open(file("r.dbf"), Open::Shared, std::chrono::milliseconds(150));
    auto start = std::chrono::steady_clock::now();
    // Record 0 is row 1 in messages.
    EXPECT_NE(error_of([&] { t.set(0, "k", "x"); }).find("row 1 is locked by another user"), std::string::npos);
    // The refusal may come only after the full waiting time has been used.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    t.set(1, "k", "y");  // other rows are free
    // The refused write left the old value in place.
    EXPECT_EQ(t.get(0, "k"), Value("a"));

    Table patient = Table::open(file("r.dbf"), Open::Shared, std::chrono::seconds(3));
    // The thread changes `fl` while the main thread keeps off it until join(). Its 100 ms are well
    // within the 3 seconds that `patient` may wait.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        fl.l_type = F_UNLCK;
        ::fcntl(other, F_OFD_SETLK, &fl);
    });
    patient.set(0, "k", "z");  // retried until the other user let go
    // Joined before the descriptor is closed, so the unlock runs on an open file.
    release.join();
    ::close(other);
    EXPECT_EQ(t.get(0, "k"), Value("z"));
}

}  // namespace
}  // namespace dbf
