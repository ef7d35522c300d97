// The chart-of-accounts merge from shipped local tables and the screen settings table.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dbf/dbf.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/fixers_fixture.h"

namespace {

using fixers_test::FixersDb;

// Gives each test its own work directory, named after its database, and one existing account,
// T271, with both flags 0 and no parent.
class TkFixersAccounts : public FixersDb {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("fixers_" + db.name());
        std::filesystem::create_directories(dir / "tmp");
        // Local table names are looked up under this directory, so the merge finds what ship()
        // puts in its tmp folder.
        s.workdir = dir;
        // Step 4.12 adds the two flags just before it merges.
        run("ALTER TABLE splanas ADD spl_b int NULL DEFAULT (0)\nGO\nALTER TABLE splanas ADD spl_p int NULL DEFAULT (0)\n"
            "GO\nINSERT INTO splanas (spl_id, spl_pav, spl_gylis, spl_tipas, spl_b, spl_p) "
            "VALUES ('T271', 'Senas pavadinimas', 1, 1, 0, 0)");
    }
    void TearDown() override {
        // Tables are closed before their directory is removed, since an open file can block its
        // deletion on some platforms.
        s.close_all();
        std::filesystem::remove_all(dir);
    }
    // Writes one record for the existing T271 and one for the missing T272, so a single merge
    // takes both the update and the insert path. Every T271 value differs from the seeded one, so
    // a column left alone shows up.
    void ship(const char* name) {
        dbf::Table t = dbf::Table::create(dir / "tmp" / (std::string(name) + ".dbf"),
                                          {{"spl_id", 'C', 15}, {"spl_pav", 'C', 100}, {"spl_gylis", 'N', 3},
                                           {"spl_spl_id", 'C', 15}, {"spl_splr_i", 'N', 5}, {"spl_tipas", 'N', 3},
                                           {"spl_b", 'N', 1}, {"spl_p", 'N', 1}});
        t.append({"T271", "Naujas pavadinimas", int64_t(2), "T27", int64_t(1), int64_t(3), int64_t(1), int64_t(1)});
        t.append({"T272", "Pridėta sąskaita", int64_t(2), "T27", int64_t(1), int64_t(4), int64_t(0), int64_t(1)});
    }
    // The account's columns as text, each followed by a semicolon and with null spelled out;
    // spl_splr_id is not among them.
    std::string account(const char* id) {
        return joined("SELECT RTRIM(spl_pav), spl_gylis, RTRIM(spl_spl_id), spl_tipas, spl_b, spl_p "
                      "FROM splanas WHERE spl_id = ?id",
                      {{"id", std::string(id)}});
    }
};

TEST_F(TkFixersAccounts, SplCopyRewritesExistingAccountsAndAddsMissingOnes) {
    ship("spl_new");
    tk::spl_copy(s);
    EXPECT_EQ(account("T271"), "Naujas pavadinimas;2;T27;3;1;1;");
    EXPECT_EQ(account("T272"), "Pridėta sąskaita;2;T27;4;0;1;");
    EXPECT_EQ(sql_errors(), 0u);
}

TEST_F(TkFixersAccounts, SplCopy1KeepsTheNameOfAnExistingAccount) {
    ship("spl_new1");
    tk::spl_copy1(s);
    // The old name, depth 1 and null parent survive, while the type 3 and both flags come from the
    // shipped record.
    EXPECT_EQ(account("T271"), "Senas pavadinimas;1;null;3;1;1;");
    EXPECT_EQ(account("T272"), "Pridėta sąskaita;2;T27;4;0;1;");
}

TEST_F(TkFixersAccounts, AMissingShippedTableIsReportedAndChangesNothing) {
    // No ship() call precedes this, so the table cannot be opened and the merge returns before its
    // first query.
    tk::spl_copy(s);
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_NE(rec.dialogs()[0].text.find("spl_new"), std::string::npos);
    EXPECT_EQ(account("T271"), "Senas pavadinimas;1;null;1;0;0;");
}

TEST_F(TkFixersAccounts, SystemPReadsAddsAndWritesWithinItsLimits) {
    {
        // The inner block ends the table's lifetime before system_p opens the same file.
        dbf::Table t = dbf::Table::create(dir / "system_p.dbf", {{"forma", 'C', 30}, {"objektas", 'C', 30},
                                                                 {"useris", 'C', 30}, {"reiksme", 'N', 14, 4}});
        t.append({"at_pirk1", "NUO", "jonas", db::Decimal(0)});
        t.append({"at_pirk1", "iki", "jonas", db::Decimal(0)});
    }
    struct Write {
        const char* object;
        int64_t value;
        const char* stored;
    };
    // The third write replaces the -292558 that the second left in the same row, which also shows
    // that "iki" has no upper limit.
    for (const Write& w : {Write{"NUO", 80000, "73049.0000"}, Write{"iki", -300000, "-292558.0000"},
                           Write{"iki", 80000, "80000.0000"}, Write{"NUO", 5, "5.0000"}}) {
        EXPECT_EQ(tk::system_p(s, "at_pirk1", w.object, "jonas", w.value), db::Value(true));
        // The row exists, so the false is not used as a default; the four decimals come from the
        // field's N 14,4 format.
        EXPECT_EQ(tk::system_p(s, "at_pirk1", w.object, "jonas", false).text(), w.stored) << w.object << " " << w.value;
    }
    // A write for a row that is not there adds nothing; a read with true then adds 1.
    tk::system_p(s, "at_pirk1", "text14", "petras", int64_t(7));
    EXPECT_EQ(tk::system_p(s, "at_pirk1", "text14", "petras", true).integer(), 1);
    // The row added by the read above now exists, so its 1 is returned and this call's default of
    // false does not overwrite it.
    EXPECT_EQ(tk::system_p(s, "at_pirk1", "text14", "petras", false).integer(), 1);
    EXPECT_EQ(tk::system_p(s, "", "", "", false).integer(), 0);  // empty names stored as one blank
    s.close_all();
    // Reopened from disk after closing, to count what really reached the file.
    dbf::Table t = dbf::Table::open(dir / "system_p.dbf");
    // Two seeded rows, one added for petras and one for the blank names; the write of 7 added
    // none.
    EXPECT_EQ(t.records().size(), 4u);
    EXPECT_TRUE(rec.dialogs().empty());
}

}  // namespace
