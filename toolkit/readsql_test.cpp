/*
 * Checks how scripts are found, read and split, and what `run_sql` does when nothing has to be
 * sent. The splitting tests work on plain strings; the others use a temporary folder tree and a
 * session without a connection, so a batch that was sent would show up as a failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "toolkit/run_sql.h"

namespace {

namespace fs = std::filesystem;
using Batches = std::vector<std::string>;

// Each row gives a script text and the batches expected from it. Text after the last GO is missing
// from the expected lists, and a GO with nothing before it adds an empty string.
TEST(TkSplitBatches, TableOfCases) {
    struct Case {
        const char* name;
        std::string text;
        Batches batches;
    } cases[] = {
        {"two lines, GO, blank, tail", "SELECT 1\r\n  SELECT 2\r\nGO\r\n\r\nSELECT 3\r\n", {"SELECT 1\n  SELECT 2\n"}},
        {"GO with blanks ends a batch", "a\n   GO   \nb\nGO\n", {"a\n", "b\n"}},
        {"lower-case go and GO; are lines", "a\ngo\nGO;\nGO\n", {"a\ngo\nGO;\n"}},
        {"GO first and GO twice give empty batches", "GO\na\nGO\nGO\n", {"", "a\n", ""}},
        {"no separator runs nothing", "SELECT 1\nSELECT 2", {}},
        {"blank-only lines dropped, tabs kept", "\tSELECT 1\n     \nGO", {"\tSELECT 1\n"}},
        {"bare CR line ends", "a\rGO\rb\rGO", {"a\n", "b\n"}},
        {"tab before GO makes it a line", "a\n\tGO\nGO\n", {"a\n\tGO\n"}},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::split_batches(c.text), c.batches) << c.name;
}

// The line is over 10000 characters long and must come back in one piece, with a line feed added.
TEST(TkSplitBatches, LongLineStaysWhole) {
    std::string line = "SELECT '" + std::string(10000, 'x') + "'";
    EXPECT_EQ(tk::split_batches(line + "\nGO\n"), Batches{line + "\n"});
}

// Lays out an update folder with a sql subfolder beside a working folder, as `script_path` expects
// them. The process id in the name keeps simultaneous runs apart.
struct TkScriptFiles : ::testing::Test {
    ui::Recording rec;
    tk::Session s{nullptr, rec, rec};
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("tk_paths_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "update" / "sql");
        fs::create_directories(root / "work");
        s.update_dir = root / "update";
        s.workdir = root / "work";
        std::ofstream(root / "update" / "sql" / "p_fifas1_117.sql") << "x";
        // The mixed case on disk lets the lookup of "f_paj_117.sql" show that letter case is
        // ignored.
        std::ofstream(root / "update" / "sql" / "F_Paj_117.SQL") << "x";
        std::ofstream(root / "work" / "prekes_ABC123XYZ.SQL") << "x";
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(TkScriptFiles, TheThreeFormsNameTheUpdatesSqlFolderAndAGeneratedNameTheWorkingFolder) {
    fs::path fifas = root / "update" / "sql" / "p_fifas1_117.sql";
    EXPECT_EQ(tk::script_path(s, "\\sql\\p_fifas1_117.sql"), fifas);
    EXPECT_EQ(tk::script_path(s, "sql\\p_fifas1_117.sql"), fifas);
    EXPECT_EQ(tk::script_path(s, "p_fifas1_117.sql"), fifas);
    EXPECT_EQ(tk::script_path(s, "  \\SQL\\P_FIFAS1_117.sql  "), fifas);  // case-insensitive, trimmed
    EXPECT_EQ(tk::script_path(s, "f_paj_117.sql"), root / "update" / "sql" / "F_Paj_117.SQL");
    // This bare name is not in the update's sql folder, so the search falls through to the working
    // folder.
    EXPECT_EQ(tk::script_path(s, "prekes_ABC123XYZ.SQL"), root / "work" / "prekes_ABC123XYZ.SQL");
    // A path comes back even when no such file exists; the caller has to check.
    EXPECT_FALSE(fs::exists(tk::script_path(s, "\\sql\\nera_111.sql")));
}

TEST_F(TkScriptFiles, MissingFileGivesTheNoticeAndFalseWithoutAConnection) {
    tk::ScriptResult r = tk::run_sql(s, "\\sql\\nera_111.sql ");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.text(), ".F.");
    ASSERT_EQ(rec.events().size(), 1u);
    const auto& e = rec.events()[0];
    EXPECT_EQ(e.kind, ui::Recording::Kind::Message);
    EXPECT_EQ(e.text, "Nerandu failo: \\sql\\nera_111.sql ");  // the path untrimmed
    ASSERT_TRUE(e.message);
    EXPECT_EQ(e.message->wait, ui::MessageWait::Key);
}

// Without a GO line there are no batches, so the loop in `run_sql` has nothing to do and the
// script counts as done. The success text carries the trimmed path.
TEST_F(TkScriptFiles, ScriptWithoutSeparatorSucceedsWithoutSending) {
    std::ofstream(root / "update" / "sql" / "tuscias_120.sql") << "SELECT 1\n";
    tk::ScriptResult r = tk::run_sql(s, " \\sql\\tuscias_120.sql");
    EXPECT_TRUE(r);
    EXPECT_EQ(r.text(), "Ivykdytas SQL skriptas: \\sql\\tuscias_120.sql");
    EXPECT_TRUE(rec.events().empty());
}

TEST_F(TkScriptFiles, BalticCodePageScriptIsReadAsUtf8) {
    // E0 begins a multi-byte sequence in UTF-8, but F0 is no continuation byte, so the text is
    // taken for code page 1257.
    std::ofstream(root / "update" / "sql" / "lt_120.sql", std::ios::binary) << "SELECT '\xE0\xF0'\nGO\n";  // "ąš"
    ASSERT_TRUE(tk::readsql(s, "lt_120.sql"));
    EXPECT_EQ(s.sql, Batches{"SELECT 'ąš'\n"});
}

}  // namespace
