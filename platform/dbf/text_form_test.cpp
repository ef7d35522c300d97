/*
 * Checks the text form of a table in both directions and the messages for bad input. The first
 * test parses a sample, writes it as a table in the temporary directory, reads that back and
 * formats it again, comparing fields, rows and deleted flags on the way. The second feeds short
 * malformed texts to the parser and expects each error to name the source and the fault.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/dbf/dbf.h"

namespace dbf {
namespace {

using db::Value;

// The rows cover a filled record, a deleted one with a null and empty dates, and one of empty
// cells: seven tabs for eight fields.
const char* const kText =
    "dbf foxpro 1257\n"
    "# rights groups\n"
    "field tgr_id C(15)\n"
    "field tgr_pav C(60) null\n"
    "field kiekis N(12,3)\n"
    "field n I\n"
    "field data D\n"
    "field kada T\n"
    "field yra L\n"
    "field memo M\n"
    "rows\n"
    "A1\tPardavėjai „vieni“\t1.5\t7\t2024-03-01\t2024-03-01 08:30:00.250\tT\ttab\\there\\nnew \\\\ line\n"
    "\\-\tB2\t\\N\t-0.125\t0\t\t\tF\t\\\\N-like text\n"
    "\t\t\t\t\t\t\t\n";

TEST(DbfText, ParsesFormatsAndWritesATable) {
    TextTable t = parse_text(kText, "groups.txt");
    ASSERT_EQ(t.fields.size(), 8u);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.deleted, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(t.rows[0][1], Value("Pardavėjai „vieni“"));
    // The cell reads 1.5; the parser pads it to the three decimals of N(12,3).
    EXPECT_EQ(t.rows[0][2], Value(db::Decimal::of("1.500")));
    EXPECT_EQ(t.rows[0][7], Value("tab\there\nnew \\ line"));
    EXPECT_TRUE(t.rows[1][1].is_null());
    EXPECT_EQ(t.rows[1][7], Value("\\N-like text"));  // only a whole cell \N is null
    EXPECT_EQ(t.rows[2][0], Value(""));
    EXPECT_EQ(t.rows[2][4], Value(db::Date{}));

    // The process id keeps test runs at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("dbf_text_" + std::to_string(::getpid()) + ".dbf");
    write_table(path, t);
    {
        // The inner block ends the table's life before its files are removed.
        Table table = Table::open(path);
        // Without an argument records() leaves out the deleted row, so two of three remain.
        EXPECT_EQ(table.records().size(), 2u);
        TextTable back = to_text(table);
        EXPECT_EQ(back.fields, t.fields);
        EXPECT_EQ(back.rows, t.rows);
        EXPECT_EQ(back.deleted, t.deleted);
        // Formatting what was read gives text that reads back the same.
        EXPECT_EQ(parse_text(format_text(back), "again").rows, t.rows);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::path(path).replace_extension(".fpt"));
}

TEST(DbfText, MalformedTextNamesSourceAndLine) {
    // Each pair is a text and a part of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"tbl foxpro 1257\n", "line 1"},
        {"dbf foxpro 1257\nfield a C(3)\nrows\nx\ty\n", "line 4: 2 cells for 1 fields"},
        {"dbf foxpro 1257\nfield a N(5,2)\nrows\n1,5\n", "line 4: field a: \"1,5\" is not a number"},
        {"dbf foxpro 1257\nfield a C(3)\nrows\n\\N\n", "not nullable"},
        {"dbf foxpro 1257\nfield a C(3\nrows\n", "line 2"},
        {"dbf foxpro 1257\nfield a C(3)\nrows\nbad\\q\n", "unknown escape"},
        {"dbf foxpro 1257\nfield a C(3)\n", "ends before"},
    };
    for (const auto& [text, says] : cases) {
        try {
            parse_text(text, "shipped/user.txt");
            ADD_FAILURE() << text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("shipped/user.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    }
    try {
        // Reading fails first, so the output path is not used.
        write_text_file("/nonexistent/dir/user.txt", "/tmp/never.dbf");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/user.txt"), std::string::npos);
    }
}

}  // namespace
}  // namespace dbf
