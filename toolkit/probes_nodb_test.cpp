/*
 * Checks the probes without a server. One test gives the session no connection, so each catalogue
 * probe takes its failure path; the other runs `laukas_fox` on a small .dbf file in a temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "toolkit/probes.h"

namespace {

namespace fs = std::filesystem;

TEST(TkProbesFailed, AnswerAsForAMissingObjectAfterTheErrorDialog) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);  // every query fails
    EXPECT_FALSE(tk::lentele(s, "a"));
    EXPECT_FALSE(tk::laukas(s, "a", "b"));
    EXPECT_EQ(tk::lauko_tipas(s, "a", "b"), "");
    EXPECT_EQ(tk::lauko_plotis(s, "a", "b"), 0);
    // A failed query counts as not found, hence 0 and not null.
    EXPECT_EQ(tk::plotis_c(s, "a", "b"), db::Value(int64_t(0)));
    EXPECT_EQ(tk::plotis_n2(s, "a", "b"), db::Value(int64_t(0)));
    EXPECT_FALSE(tk::indeksas(s, "a", "b"));
    EXPECT_FALSE(tk::indeksaspk(s, "a", "b"));
    EXPECT_FALSE(tk::pk(s, "a"));
    EXPECT_FALSE(tk::forenkey(s, "a", "b", "c", "d"));
    EXPECT_FALSE(tk::forenkey1(s, "a"));
    EXPECT_FALSE(tk::fk(s, "a"));
    EXPECT_EQ(tk::df(s, "a", "b"), "");
    EXPECT_EQ(tk::fk1(s, "a", "b"), "");
    EXPECT_EQ(rec.dialogs().size(), 14u);  // one SQL error dialog per probe
}

TEST(TkLaukasFox, FieldCaseIgnoredTableLeftOpenCurrentRestored) {
    fs::path dir = fs::temp_directory_path() / ("tk_fox_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Closed at once, so that the probe has to open the table itself.
    dbf::Table::create(dir / "user.dbf", {{"user_pav", 'C', 20}, {"user_lyg", 'N', 3}}).close();
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    s.workdir = dir;
    // Starts false so that the last check can show the probe switching it on.
    s.env.exact = false;
    tk::Cursor c;
    // An empty result set is enough to give the probe a current cursor to return to.
    c.data = db::ResultSet{};
    s.put("c_para", std::move(c));
    EXPECT_TRUE(tk::laukas_fox(s, "user", "USER_PAV"));
    // By now the table is open, so this call covers that path too.
    EXPECT_FALSE(tk::laukas_fox(s, "user", "user_nera"));
    EXPECT_EQ(s.current(), "c_para");
    EXPECT_TRUE(s.is_open("user"));
    EXPECT_TRUE(s.env.exact);
    fs::remove_all(dir);
}

}  // namespace
