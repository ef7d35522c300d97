/*
 * Checks the demo firm's statements, the embedded SQL files and the batch splitter as plain text;
 * no database is opened. The splitter is tested first on a small script, then serves to show that
 * every embedded file yields a batch. The demo firm tests compare whole results at several scales.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "upgrade/base/demo_firm.h"
#include "upgrade/base/sql_files.h"
#include "upgrade/base/sql_script.h"

namespace {

TEST(BaseSplitBatches, SplitsAtGoLinesOnlyAndSkipsCommentOnlyBatches) {
    auto b = base::split_batches(
        "-- heading\n\nCREATE TABLE a (x int)\n  go  \n-- only a comment\nGO\nINSERT INTO a VALUES (1)\n"
        "SELECT 'GO' AS go_column\nGo\nUPDATE a SET x = 2");
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].text, "CREATE TABLE a (x int)\n");
    EXPECT_EQ(b[0].line, 3);
    EXPECT_EQ(b[1].text, "INSERT INTO a VALUES (1)\nSELECT 'GO' AS go_column\n");
    EXPECT_EQ(b[1].line, 7);
    EXPECT_EQ(b[2].text, "UPDATE a SET x = 2\n");
}

TEST(BaseSqlFiles, EmbeddedInNameOrderAndEveryFileHasBatches) {
    const auto& files = base::sql_files();
    ASSERT_GE(files.size(), 10u);
    for (size_t i = 1; i < files.size(); ++i) EXPECT_LT(files[i - 1].name, files[i].name);
    for (const auto& f : files) EXPECT_FALSE(base::split_batches(f.text).empty()) << f.name;
}

TEST(BaseDemoFirm, SameRowsOnEveryCallAndScaleMultipliesThem) {
    auto a = base::demo_firm(1), b = base::demo_firm(1);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].sql, b[i].sql) << a[i].table;
    // The rows the conversions work on are laid once whatever the scale; the firm's own grow with it.
    size_t small = 0, two = 0, big = 0;
    for (const auto& s : a) small += s.sql.size();
    for (const auto& s : base::demo_firm(2)) two += s.sql.size();
    for (const auto& s : base::demo_firm(4)) big += s.sql.size();
    // Sizes are unsigned, so this must hold before the subtraction below, which would otherwise
    // wrap.
    ASSERT_GT(two, small);
    // Linear growth adds three times as much at scale 4 as at scale 2; if scale 2 adds 100, about
    // 300 must exceed 250.
    EXPECT_GT(big - small, 5 * (two - small) / 2);
    EXPECT_THROW(base::demo_firm(0), std::invalid_argument);
}

TEST(BaseDemoFirm, ScaleHundredStaysInFewLargeStatements) {
    auto statements = base::demo_firm(100);
    size_t rows = 0;
    for (const auto& s : statements)
        for (size_t p = s.sql.find("),\n("); p != std::string::npos; p = s.sql.find("),\n(", p + 1)) ++rows;
    EXPECT_GT(rows, 50000u);
    EXPECT_LT(statements.size(), 400u);
}

TEST(BaseDemoFirm, TextsWithQuotesAndLithuanianLettersAreWellFormedLiterals) {
    std::string all;
    for (const auto& s : base::demo_firm(1)) all += s.sql;
    EXPECT_NE(all.find("'O''Brien & Co'"), std::string::npos);
    EXPECT_NE(all.find("N'UAB „Šiaurės prekyba“'"), std::string::npos);
    // No date literal that depends on the server's DATEFORMAT: only yyyymmdd and ISO with 'T'.
    EXPECT_EQ(all.find("-01-01 "), std::string::npos);
}

}  // namespace
