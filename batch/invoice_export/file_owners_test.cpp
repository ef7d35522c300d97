// The list of which order wrote which invoice file: kept across runs, rid of earlier days' lines,
// and whole after a run cut short.
#include "batch/invoice_export/file_owners.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/testing/test_servers.h"
#include "testing/text_files.h"

namespace {

namespace fs = std::filesystem;
using invoice::FileOwner;
using invoice::FileOwners;
using testing_support::read_file;

const db::Date kDay{2011, 9, 5};

TEST(InvoiceFileOwners, AFileStaysItsFirstOrdersInLaterRuns) {
    net::testing::TempDir dir;
    const FileOwner first{"12", "SF/7", "DUP 1"}, second{"13", "SF_7", "DUP 1"};
    {
        FileOwners run(dir.path(), kDay);
        EXPECT_FALSE(run.claim("2011-09-05_3_DUP 1_SF_7.pdf", first));
        EXPECT_FALSE(run.claim("2011-09-05_3_DUP 1_SF_7.pdf", first));  // the order's own file again
        EXPECT_EQ(run.sync(), "");
    }
    FileOwners later(dir.path(), kDay);
    auto other = later.claim("2011-09-05_3_DUP 1_SF_7.pdf", second);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->id, "12");
    EXPECT_EQ(other->number, "SF/7");
    EXPECT_EQ(other->plate, "DUP 1");
    EXPECT_FALSE(later.claim("2011-09-05_3_DUP 1_SF_8.pdf", second));
    EXPECT_EQ(read_file(later.path()),
              "failas\tserh_id\tserh_nr\tserh_vnr\n"
              "2011-09-05_3_DUP 1_SF_7.pdf\t12\tSF/7\tDUP 1\n"
              "2011-09-05_3_DUP 1_SF_8.pdf\t13\tSF_7\tDUP 1\n");
}

// The names of earlier days cannot come again (every name begins with the run's date): their lines
// go. A line a crash cut short is dropped instead of running into the next one.
TEST(InvoiceFileOwners, EarlierDaysAndACutLineAreDropped) {
    net::testing::TempDir dir;
    std::ofstream(dir.path() / invoice::kFileOwnersList, std::ios::binary)
        << "failas\tserh_id\tserh_nr\tserh_vnr\n"
           "2011-09-04_3_A_1.pdf\t1\t1\tA\n"
           "2011-09-05_3_A_2.pdf\t2\t2\tA\n"
           "2011-09-06_3_A_3.pdf\t3\t3\tA\n"
           "2011-09-05_3_A_4.p";
    FileOwners run(dir.path(), kDay);
    EXPECT_FALSE(run.claim("2011-09-04_3_A_1.pdf", {"9", "9", "B\tC"}));
    EXPECT_TRUE(run.claim("2011-09-05_3_A_2.pdf", {"9", "9", "B"}));
    EXPECT_FALSE(run.claim("2011-09-05_3_A_4.pdf", {"9", "9", "B"}));
    EXPECT_EQ(read_file(run.path()),
              "failas\tserh_id\tserh_nr\tserh_vnr\n"
              "2011-09-05_3_A_2.pdf\t2\t2\tA\n"
              "2011-09-06_3_A_3.pdf\t3\t3\tA\n"
              "2011-09-04_3_A_1.pdf\t9\t9\tB C\n"
              "2011-09-05_3_A_4.pdf\t9\t9\tB\n");
    EXPECT_FALSE(fs::exists(dir.path() / (std::string(invoice::kFileOwnersList) + ".new")));
}

TEST(InvoiceFileOwners, AListThatCannotBeWrittenIsAnError) {
    net::testing::TempDir dir;
    EXPECT_THROW(FileOwners(dir.path() / "nera", kDay), std::runtime_error);
}

}  // namespace
