#include "toolkit/environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "toolkit/check.h"

namespace {

namespace fs = std::filesystem;

TEST(TkReadini, TableOfCases) {
    const std::string ini =
        "[ODBC]\r\n"
        "driver=SQL Server\r\n"
        "server=srv1   \n"
        "[SKOLOS]\r"
        "  Smtp=  mail.example.lt  \r\n"
        "tuscias=\n"
        "a = b\n"
        "dvigubas=pirmas\n"
        "dvigubas=antras\n"
        "xsiuntejas=labas\n"
        "  [ KITA ]  \n"
        "dvigubas=kitas\n";
    struct Case {
        const char* section;
        const char* key;
        const char* answer;
    } cases[] = {
        {"[ODBC]", "driver", "SQL Server"},
        {"[ODBC]", "server", "srv1"},              // trailing blanks removed
        {"[SKOLOS]", "smtp", "  mail.example.lt"},  // key case ignored, blanks after "=" kept
        {"[skolos]", "smtp", ""},                   // the section's case counts
        {"[SKOLOS]", "tuscias", ""},                // key with nothing after "="
        {"[SKOLOS]", "a", ""},                      // blanks around "=" do not match
        {"[SKOLOS]", "dvigubas", "pirmas"},         // the first line of the key wins
        {"[SKOLOS]", "siuntejas", "=labas"},        // key found inside the line: cut by its length
        {"[SKOLOS]", "driver", ""},                 // a key of another section
        {"[KITA]", "dvigubas", ""},                 // section line is compared after trimming only
        {"[ KITA ]", "dvigubas", "kitas"},
        {"[NERA]", "driver", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::readini_text(ini, c.section, c.key), c.answer) << c.section << " " << c.key;
}

// Saved as UTF-8 "with signature": the mark before the first section hides nothing.
TEST(TkReadini, AByteOrderMarkIsReadPast) {
    const std::string ini = "\xEF\xBB\xBF[ODBC]\r\ndriver=PostgreSQL Unicode\r\n[VORP]\r\nserija=AB\r\n";
    EXPECT_EQ(tk::readini_text(ini, "[ODBC]", "driver"), "PostgreSQL Unicode");
    EXPECT_EQ(tk::readini_text(ini, "[VORP]", "serija"), "AB");
    // Only at the start: elsewhere the bytes are text like any other.
    EXPECT_EQ(tk::readini_text("[A]\nk=\xEF\xBB\xBFx\n", "[A]", "k"), "\xEF\xBB\xBFx");
}

TEST(TkReadini, LongLineReadWholeAndAnswerCutAt1000Characters) {
    auto repeat = [](const std::string& letter, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += letter;
        return out;
    };
    struct Case {
        std::string line, key, answer;
    } cases[] = {
        {"k=" + repeat("x", 3000), "k", repeat("x", 1000)},
        // Two-byte letters: 600 come back whole, 1200 are cut at the 1000th letter.
        {"k=" + repeat("ą", 600), "k", repeat("ą", 600)},
        {"k=" + repeat("ą", 1200), "k", repeat("ą", 1000)},
        {"k=" + repeat("x", 999) + "ąb", "k", repeat("x", 999) + "ą"},
        // The key inside the line: the skip counts letters too.
        {"ąsiuntejas=labas", "siuntejas", "=labas"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::readini_text("[A]\n" + c.line + "\n", "[A]", c.key), c.answer) << c.line.substr(0, 40);
}

TEST(TkReadini, FileRestoresTheCurrentCursorAndMissingFileGivesEmpty) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    tk::Cursor c;
    c.data = db::ResultSet{};
    s.put("c_para", std::move(c));
    fs::path f = fs::temp_directory_path() / ("tk_ini_" + std::to_string(::getpid()) + ".ini");
    std::ofstream(f) << "[DB]\nname=apskaita\n";
    EXPECT_EQ(tk::readini(s, f, "[DB]", "NAME"), "apskaita");
    EXPECT_EQ(s.current(), "c_para");
    fs::remove(f);
    EXPECT_EQ(tk::readini(s, f, "[DB]", "name"), "");
    EXPECT_EQ(s.current(), "c_para");
}

TEST(TkPaths, FolderFileAndNameWithoutExtension) {
    EXPECT_EQ(tk::tikdir("C:\\oxa\\sql\\f.sql"), "C:\\oxa\\sql\\");
    EXPECT_EQ(tk::tikdir("C:\\oxa\\sql\\"), "C:\\oxa\\");  // a trailing "\" gives the folder above
    EXPECT_EQ(tk::tikdir("f.sql"), "");
    EXPECT_EQ(tk::tikfailas("C:\\oxa\\sql\\f.sql"), "f.sql");
    EXPECT_EQ(tk::tikfailas("f.sql"), "f.sql");
    EXPECT_EQ(tk::failasbeispletimo("a.b.sql"), "a.b");  // two dots: text before the last
    EXPECT_EQ(tk::failasbeispletimo("C:\\oxa\\f.sql"), "C:\\oxa\\f");
    EXPECT_EQ(tk::failasbeispletimo("C:\\v1.2\\f"), "C:\\v1");  // a dot before the second "\" still ends the scan
    EXPECT_EQ(tk::failasbeispletimo("C:\\v1.2\\sub\\f"), "C:\\v1.2\\sub\\f");
    EXPECT_EQ(tk::failasbeispletimo("be_taško"), "be_taško");
}

TEST(TkEnvironment, SetSwitchesConsoleOffAndKeepsExactComparison) {
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    s.say("matoma");
    tk::set(s);
    s.say("nematoma");
    EXPECT_EQ(rec.lines(), std::vector<std::string>{"matoma"});
    EXPECT_TRUE(s.env.exact);
    EXPECT_TRUE(s.env.deleted_hidden);
    EXPECT_EQ(s.env.lock_retry_seconds, 3);
    EXPECT_EQ(s.env.decimals, 6);
}

TEST(TkVaizdas, BarAndPercentage) {
    EXPECT_EQ(tk::vaizdas_progress(0, 0).percent, "100%");  // a total of 0 counts as done
    EXPECT_EQ(tk::vaizdas_progress(1, 20).percent, " 5%");
    EXPECT_EQ(tk::vaizdas_progress(199, 200).percent, "100%");
    EXPECT_EQ(tk::vaizdas_progress(1, 2).bar.size(), 45u * std::string("█").size());
    EXPECT_EQ(tk::vaizdas_progress(5, 2).bar.size(), 89u * std::string("█").size());
}

TEST(TkProcedur, RefusesAValueInUseAndAllowsAnother) {
    fs::path dir = fs::temp_directory_path() / ("tk_proc_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        dbf::Table t = dbf::Table::create(dir / "klientai.dbf", {{"kl_kg_kg", 'C', 5}, {"kl_bn_bn", 'C', 5}});
        t.append({db::Value("G1"), db::Value("B1")});
    }
    ui::Recording rec;
    tk::Session s(nullptr, rec, rec);
    s.workdir = dir;
    bool err = false;
    EXPECT_TRUE(tk::update_kgrupes(s, db::Value("G2"), err));
    EXPECT_FALSE(err);
    EXPECT_TRUE(rec.dialogs().empty());
    EXPECT_FALSE(tk::update_kgrupes(s, db::Value("G1   "), err));
    EXPECT_TRUE(err);
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.dialogs()[0].caption, "Duomenų bazės pranešimas");
    EXPECT_EQ(rec.dialogs()[0].text,
              "Negalima modifikuoti, kadangi šis įrašas naudojamas KLIENTAI lentelėje\rKL_KG_KG=G1   ");
    err = false;
    EXPECT_FALSE(tk::del_bankai(s, db::Value("B1"), err));
    EXPECT_TRUE(err);
    EXPECT_EQ(rec.dialogs()[1].text,
              "Negalima ištrinti, kadangi šis įrašas naudojamas KLIENTAI lentelėje\rKL_BN_ID=B1");
    fs::remove_all(dir);
}

}  // namespace
