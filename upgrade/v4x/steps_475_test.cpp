// The integer keys of steps 4.75 to 4.81 on the demo firm: every reference row by row, a run
// killed anywhere in the conversion and run again, the backup question, the FIFO layers' items and
// links, and the payments' links to the documents they pay (transcripts: upgrade/step/chain_test.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/probes.h"
#include "upgrade/step/bench.h"
#include "upgrade/step/registry.h"
#include "upgrade/v4x/key_check.h"

namespace {

namespace fs = std::filesystem;
using upgrade::testing::Before;
using upgrade::testing::Bench;
using Rows = std::vector<std::string>;

// The versions of the conversion and of the steps after it, in order.
std::vector<std::string> versions(int from, int to) {
    std::vector<std::string> out;
    for (const upgrade::StepInfo& i : upgrade::registry()) {
        int n = *upgrade::version_number(i.version);
        if (n >= from && n <= to) out.emplace_back(i.version);
    }
    return out;
}

// Rows of every kind of link in the tables that the demo firm cannot hold at the base schema
// (service orders, production, write-offs, storage places, stock reservations, transfer orders):
// each linked to the rows it names, and some naming rows that do not exist or by texts that are
// no keys, where no foreign key guards the column.
void add_every_link_kind(Bench& b) {
    const std::string pre = "(SELECT MIN(pre_id) FROM prekes WHERE pre_tipas = 1)";
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO servisas_h (serh_id, serh_mokh_id) VALUES ('D475S1', 'D475M1')",
             "INSERT INTO servisas_h (serh_id) VALUES ('9475101')",
             "INSERT INTO servisas_d (serd_id, serd_serh_id, serd_pre_id) SELECT 'D475SD1', 'D475S1', " + pre,
             "INSERT INTO servisas_d (serd_id, serd_serh_id) VALUES ('9475102', '9475101')",
             "INSERT INTO servisas_dar (serdar_id, serdar_serh_id, serdar_serd_id) VALUES ('D475SR1', 'D475S1', 'D475SD1')",
             "INSERT INTO gamyba_h (gamh_id) VALUES ('D475G1')",
             "INSERT INTO gamyba_p (gamp_id, gamp_gamh_id, gamp_pre_id) SELECT 'D475GP1', 'D475G1', " + pre,
             "INSERT INTO gamyba_z (gamz_id, gamz_gamh_id, gamz_gamp_id, gamz_pre_id) SELECT 'D475GZ1', 'D475G1', 'D475GP1', " +
                 pre,
             "INSERT INTO gamyba_dar (gamdar_id, gamdar_gamh_id) VALUES ('D475GD1', 'D475G1')",
             "INSERT INTO nurasymai_h (nurh_id) VALUES ('D475N1')",
             "INSERT INTO nurasymai_d (nurd_id, nurd_nurh_id, nurd_pre_id) SELECT 'D475ND1', 'D475N1', " + pre,
             "INSERT INTO uzsakymais_h (uzssh_id, uzssh_pirh_id) SELECT 'D475U1', MIN(pirh_id) FROM pirkimai_h",
             "INSERT INTO uzsakymais_h (uzssh_id, uzssh_pirh_id) VALUES ('D475U2', 'NERA')",
             "INSERT INTO lik_panaudotas (likp_pre_id, likp_serh_id, likp_serd_id, likp_pard_id, likp_perd_id, likp_pirgd_id) "
             "SELECT " + pre + ", 'D475S1', 'D475SD1', 'D475L1', 'D475T1', MIN(pirgd_id) FROM pirkimaig_d",
             "INSERT INTO lik_panaudotas (likp_pre_id, likp_serd_id, likp_pard_id, likp_perd_id, likp_pirgd_id) SELECT " + pre +
                 ", '9475999', 'D-1', '0', ' '",
             "INSERT INTO mok_avansas (mav_id, mav_serh_id) VALUES ('D475A2', 'D475S1')",
             "INSERT INTO pos_h (posh_id, posh_serh_id) VALUES ('K475P2', 'D475S1')",
             "INSERT INTO pos_d (posd_id, posd_posh_id, posd_serd_id) VALUES ('K475P21', 'K475P2', 'D475SD1')",
             "UPDATE mokejimai_d SET mokd_serh_id = 'D475S1' WHERE mokd_id = 'D475M11'",
             "UPDATE mokejimai_h SET mokh_serh_id = 'D475S1' WHERE mokh_id = 'D475M1'",
             "UPDATE pardavimaig_d SET pargd_serd_id = 'D475SD1' WHERE pargd_id = (SELECT MIN(pargd_id) FROM pardavimaig_d)",
             "INSERT INTO vietos_h (vieh_san_id) SELECT MIN(san_id) FROM sandeliai",
             "INSERT INTO vietos_d (vied_vieh_id, vied_pre_id, vied_gamp_id, vied_gamz_id, vied_nurd_id, vied_serd_id, "
             "vied_pard_id) SELECT MIN(vieh_id), " + pre + ", 'D475GP1', 'D475GZ1', 'D475ND1', 'D475SD1', 'D475L1' FROM vietos_h",
             "INSERT INTO serijiniai (sn_pav, sn_serd_id_out, sn_gamp_id_in, sn_gamz_id_out, sn_nurd_id_out, sn_pard_id) "
             "VALUES ('SN-475', 'D475SD1', 'D475GP1', 'D475GZ1', 'D475ND1', 'D475L1')",
             "INSERT INTO fifas (fif_id, fif_pre_id, fif_iskur, fif_iskur_id, fif_kur, fif_kur_id, fif_gime_iskur, "
             "fif_gime_iskur_id) SELECT 'D475F4', " + pre + ", 'GS', 'D475GP1', 'SG', 'D475GZ1', 'TS', MIN(pird_id) FROM pirkimai_d",
         })
        b.exec(sql);
}

// Runs the steps from..to as the host does, 4.75 answered "Ne".
void run_steps(Bench& b, int from, int to) {
    for (const std::string& v : versions(from, to)) {
        if (v == "4.75") b.rec.answer(false);
        b.run(v);
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(V4x475, EveryReferenceFollowsItsRowAndNoOldValueIsLost) {
    Bench b(Before{"4.75"});
    add_every_link_kind(b);
    auto refs = upgrade::keycheck::references(b.conn(), b.workdir / "fk.dbf");
    // Every reference the demo firm carries at its age: the declared keys, those of `fk`, the
    // payments' links and the layers' links.
    EXPECT_GE(refs.size(), 80u);
    const auto before = upgrade::keycheck::snapshot(b.conn(), refs);
    const Rows numbers = b.rows("SELECT pard_id, pard_id1 FROM pardavimai_d WHERE pard_id1 IS NOT NULL ORDER BY pard_id");
    run_steps(b, 475, 499);
    EXPECT_EQ(joined(upgrade::keycheck::check(b.conn(), before)), "");

    // The line numbers keep the numbers their texts spelled.
    for (const std::string& r : numbers) {
        const std::string id = r.substr(0, r.find('|')), nr = r.substr(r.find('|') + 1);
        EXPECT_EQ(b.value("SELECT pard_id1 FROM pardavimai_d WHERE pard_id_old = '" + id + "'"), std::to_string(std::stoll(nr)));
    }
    EXPECT_EQ(tk::lauko_tipas(b.s, "pardavimai_d", "pard_id1"), "int");
    EXPECT_EQ(tk::lauko_tipas(b.s, "pirkimai_d", "pird_id1"), "int");
    EXPECT_TRUE(tk::forenkey(b.s, "fifas", "fif_pre_id", "prekes", "pre_id"));
    EXPECT_FALSE(tk::lentele(b.s, "db_upgrade_key_relations"));

    // A second run converts nothing and moves no reference.
    const Rows dump = upgrade::keycheck::canonical_dump(b.conn(), refs);
    run_steps(b, 475, 499);
    EXPECT_EQ(joined(upgrade::keycheck::check(b.conn(), before)), "");
    EXPECT_EQ(joined(upgrade::keycheck::canonical_dump(b.conn(), refs)), joined(dump));
}

// A console that ends the run as a killed program would, at the n-th line.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};
struct KillingConsole : ui::Recording {
    long long at = -1;
    long long lines = 0;
    void line(std::string_view text) override {
        if (lines++ == at) throw Killed();
        ui::Recording::line(text);
    }
};

// Steps 4.75 to 4.81 killed at lines spread over one step, then the host's next run (the step
// that was killed, then the rest), against the uninterrupted run. One test per step, so that
// they run side by side.
struct KilledRun : ::testing::TestWithParam<const char*> {};

TEST_P(KilledRun, EndsAsAnUninterruptedRun) {
    const std::string version = GetParam();
    Bench whole(Before{"4.75"});
    add_every_link_kind(whole);
    const auto refs = upgrade::keycheck::references(whole.conn(), whole.workdir / "fk.dbf");
    size_t printed = 0;
    for (const std::string& v : versions(475, 481)) {
        if (v == "4.75") whole.rec.answer(false);
        size_t n = whole.run(v).size();
        if (v == version) printed = n;
    }
    const std::string expected = joined(upgrade::keycheck::canonical_dump(whole.conn(), refs));
    ASSERT_GT(printed, 3u);

    // The middle of each step; in 4.75, which converts seventeen keys, four places from its start
    // to its end. (The windows inside one conversion are the key routine's own test.)
    std::vector<long long> cuts{static_cast<long long>(printed / 2)};
    if (version == "4.75")
        for (long long at : {3LL, static_cast<long long>(printed / 5), static_cast<long long>(printed - 2)}) cuts.push_back(at);
    for (long long at : cuts) {
        SCOPED_TRACE(version + " killed at line " + std::to_string(at));
        Bench b(Before{"4.75"});
        add_every_link_kind(b);
        for (const std::string& v : versions(475, 481)) {
            if (v == version) break;
            if (v == "4.75") b.rec.answer(false);
            b.run(v);
        }
        {
            // A connection of its own, dropped as a killed program's is.
            auto conn = db::Connection::open(b.db.connection_string());
            KillingConsole kill;
            kill.at = at;
            if (version == "4.75") kill.answer(false);
            tk::Session s(conn.get(), kill, kill);
            s.workdir = b.workdir;
            s.update_dir = b.s.update_dir;
            s.system_user = b.s.system_user;
            s.clock = b.s.clock;
            s.para = b.host_para;
            kill.set_context(version);
            upgrade::Step step(s, version);
            EXPECT_THROW(upgrade::find_step(version)->run(step), Killed);
        }
        bool again = false;
        for (const std::string& v : versions(475, 481)) {
            again = again || v == version;
            if (!again) continue;
            if (v == "4.75") b.rec.answer(false);
            b.run(v);
        }
        EXPECT_EQ(joined(upgrade::keycheck::canonical_dump(b.conn(), refs)), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(V4x475, KilledRun, ::testing::Values("4.75", "4.76", "4.77", "4.78", "4.79", "4.80", "4.81"),
                         [](const auto& p) { return "v" + std::string(p.param).replace(1, 1, ""); });

TEST(V4x475, TheBackupQuestionStopsBeforeAnyConversionAndPutsThePreviousProgramBackWhole) {
    struct Case {
        const char* name;
        bool old_program;       // oxa_old.exe lies in the program folder
        bool replace_fails;     // oxa.exe cannot be replaced (here a folder of that name)
        const char* oxa_after;  // what oxa.exe holds afterwards
    } cases[] = {
        {"previous program put back", true, false, "old"},
        {"no previous program", false, false, "new"},
        {"the replacement fails", true, true, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(Before{"4.75"});
        const fs::path oxa = c.replace_fails ? b.workdir / "oxa.exe" / "laikomas" : b.workdir / "oxa.exe";
        fs::create_directories(oxa.parent_path());
        std::ofstream(oxa) << "new";
        if (c.old_program) std::ofstream(b.workdir / "oxa_old.exe") << "old";
        b.rec.answer(true);
        try {
            b.run("4.75");
            ADD_FAILURE() << "the run went on";
        } catch (const ui::Stop& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("kopijai"), std::string::npos) << text;
            EXPECT_EQ(text.find("oxa.exe paliktas") != std::string::npos, c.replace_fails) << text;
        }
        std::string held;
        std::getline(std::ifstream(oxa), held);
        EXPECT_EQ(held, c.oxa_after);
        for (const auto& e : fs::directory_iterator(b.workdir)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
        // Nothing of the conversion ran: the question comes before it.
        EXPECT_EQ(tk::lauko_tipas(b.s, "pirkimaig_d", "pirgd_id"), "char");
    }

    // Unattended without an answer, the run stops at the question, naming the option.
    Bench b(Before{"4.75"});
    ui::UnattendedDialogs dialogs(b.rec, {}, {});
    tk::Session s(&b.conn(), b.rec, dialogs);
    s.workdir = b.workdir;
    s.para = b.host_para;
    dialogs.set_context("4.75");
    upgrade::Step step(s, "4.75");
    try {
        upgrade::find_step("4.75")->run(step);
        ADD_FAILURE() << "the run went on";
    } catch (const ui::Stop& e) {
        EXPECT_NE(std::string(e.what()).find("--answer"), std::string::npos) << e.what();
    }
    EXPECT_EQ(tk::lauko_tipas(b.s, "pirkimaig_d", "pirgd_id"), "char");
}

TEST(V4x475, LayersWhoseItemIsGoneStopTheStepWithTheirItemsAndLoseNothing) {
    Bench b(Before{"4.77"});
    b.exec("INSERT INTO fifas (fif_id, fif_pre_id, fif_kur, fif_kur_id) VALUES ('D477A', 'NERA1', 'SP', NULL), "
           "('D477B', 'NERA2', 'SP', NULL), ('D477C', 'NERA1', 'ST', NULL)");
    const std::string layers = b.value("SELECT COUNT(*) FROM fifas");
    try {
        b.run("4.77");
        ADD_FAILURE() << "the step went on";
    } catch (const ui::Stop& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(": 3 (prekės NERA1, NERA2)"), std::string::npos) << text;
    }
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas"), layers);
    EXPECT_FALSE(tk::forenkey(b.s, "fifas", "fif_pre_id", "prekes", "pre_id"));
    // The key is converted already; once the items are there, the next run ties the layers to them.
    EXPECT_EQ(tk::lauko_tipas(b.s, "fifas", "fif_id"), "int");
    b.exec("INSERT INTO prekes (pre_id, pre_pav) VALUES ('NERA1', 'A'), ('NERA2', 'B')");
    b.run("4.77");
    EXPECT_TRUE(tk::forenkey(b.s, "fifas", "fif_pre_id", "prekes", "pre_id"));
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM fifas"), layers);
}

TEST(V4x475, PaymentsFollowTheDocumentsTheyPayAndBankFeesGetTheInstallationsAccount) {
    // The payments' links are still texts before 4.81; the documents converted.
    Bench b(Before{"4.81"});
    EXPECT_EQ(tk::lauko_tipas(b.s, "mokejimai_h", "mokh_parh_id"), "char");
    b.run("4.81");
    // The lettered payment names the lettered sale, a return that is not there, and no purchase return.
    EXPECT_EQ(b.rows("SELECT RTRIM(h.parh_id_old), m.mokh_pargh_id, RTRIM(m.mokh_pargh_id_old), m.mokh_pirgh_id FROM "
                     "mokejimai_h m LEFT JOIN pardavimai_h h ON h.parh_id = m.mokh_parh_id WHERE m.mokh_id_old = 'D475M1'"),
              (Rows{"D475H1|NULL|9475999|NULL"}));
    // Two sales name that payment as theirs; both follow it.
    EXPECT_EQ(b.value("SELECT COUNT(*) FROM pardavimai_h p JOIN mokejimai_h m ON m.mokh_id = p.parh_mokh_id "
                      "WHERE m.mokh_id_old = 'D475M1'"),
              "2");
    for (auto [column, table, key] : {std::tuple{"mokh_parh_id", "pardavimai_h", "parh_id"},
                                      {"mokh_pargh_id", "pardavimaig_h", "pargh_id"},
                                      {"mokh_pirgh_id", "pirkimaig_h", "pirgh_id"}})
        EXPECT_TRUE(tk::forenkey(b.s, "mokejimai_h", column, table, key)) << column;
    EXPECT_EQ(b.value("SELECT RTRIM(para_banko_mok) FROM para"), "6118");
    // A second run finds every link int: no block runs, and the account stays as an installation set it.
    b.exec("UPDATE para SET para_banko_mok = '6119'");
    for (const std::string& line : b.run("4.81"))
        EXPECT_EQ(line.find("vaiko"), std::string::npos) << line;
    EXPECT_EQ(b.value("SELECT RTRIM(para_banko_mok) FROM para"), "6119");

    for (auto [code, account] : {std::pair{"F8716", "61116"}, {"V2130461", "631"}, {"0009", "6118"}}) {
        Bench i(Before{"4.81"});
        i.exec(std::string("UPDATE para SET para_82 = '") + code + "'");
        i.host_para["para_82"] = db::Value(std::string(code));
        i.run("4.81");
        EXPECT_EQ(i.value("SELECT RTRIM(para_banko_mok) FROM para"), account) << code;
    }
}

}  // namespace
