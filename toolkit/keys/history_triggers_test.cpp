#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "testing/standin_fixture.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "upgrade/base/base_schema.h"

namespace {

namespace fs = std::filesystem;

// The history table as its creating step lays it out.
constexpr const char* kIstorija =
    "CREATE TABLE istorija (ist_id int IDENTITY (1, 1) NOT NULL, ist_lent varchar(35) NULL, "
    "ist_lent_id varchar(15) NULL, ist_pav varchar(35) NULL, ist_old varchar(150) NULL, ist_new varchar(150) NULL, "
    "ist_rdata datetime NULL, ist_koregavo char(10) NULL)";

struct TkHistory : ::testing::Test {
    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    fs::path root;

    void SetUp() override {
        root = fs::temp_directory_path() / ("tk_hist_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "work");
        s.workdir = root / "work";
        s.update_dir = root / "update";
        sql(kIstorija);
        sql("CREATE TABLE kln_auto (klnau_id int NOT NULL PRIMARY KEY, klnau_nr char(12) NULL, "
            "klnau_pav varchar(200) NULL, klnau_suma numeric(12,2) NULL, klnau_data datetime NULL, "
            "klnau_pastaba text NULL, klnau_koregavo char(10) NULL)");
    }
    void TearDown() override { fs::remove_all(root); }

    void sql(const std::string& t, const db::Params& p = {}) {
        ASSERT_GT(db.conn().execute(t, p), 0) << db.conn().last_error() << "\n" << t;
    }
    db::ResultSet rows(const std::string& t) {
        std::vector<db::ResultSet> out;
        EXPECT_GT(db.conn().execute(t, {}, &out), 0) << db.conn().last_error();
        return out.empty() ? db::ResultSet{} : out[0];
    }
    // What istorija holds, one text per row: "id|column|old|new|login" (null as "~").
    std::vector<std::string> history() {
        std::vector<std::string> out;
        db::ResultSet r = rows(
            "SELECT ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_koregavo, ist_rdata FROM istorija ORDER BY ist_id");
        for (const db::Row& row : r.rows) {
            EXPECT_EQ(row[0].text(), "kln_auto");
            EXPECT_FALSE(row[6].is_null());
            std::string line;
            for (int k : {1, 2, 3, 4, 5}) line += (k > 1 ? "|" : "") + (row[k].is_null() ? "~" : row[k].text());
            out.push_back(line);
        }
        sql("DELETE FROM istorija");
        return out;
    }
    void generate() {
        tk::kurti_trigeri(s, "kln_auto", "klnau");
        ASSERT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
    }
    std::vector<std::string> triggers_on(const std::string& table) {
        std::vector<std::string> out;
        for (const db::Row& r : rows("SELECT name FROM sysobjects WHERE xtype = 'TR' AND parent_obj = OBJECT_ID('" +
                                     table + "') ORDER BY name")
                                    .rows)
            out.push_back(r[0].text());
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(TkHistory, UpdateOfOneColumnOfOneRowWritesOneRow) {
    generate();
    EXPECT_TRUE(fs::is_empty(s.workdir));  // the generated script is deleted
    sql("INSERT INTO kln_auto (klnau_id, klnau_nr, klnau_pav, klnau_suma, klnau_koregavo) "
        "VALUES (1, 'AAA111', 'Pirmas', 12.5, 'jonas')");
    EXPECT_EQ(history(), Lines{});  // an insert records nothing
    sql("UPDATE kln_auto SET klnau_pav = N'Antrasis ąž' WHERE klnau_id = 1");
    EXPECT_EQ(history(), Lines{"1|klnau_pav|Pirmas|Antrasis ąž|jonas     "});
}

TEST_F(TkHistory, WhatAnUpdateRecords) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_nr, klnau_pav, klnau_suma, klnau_data, klnau_koregavo) "
        "VALUES (1, 'AAA111', 'Pirmas', 12.5, '2024-01-05T10:30:10', 'jonas')");
    struct Case {
        const char* set;
        Lines want;
    } cases[] = {
        {"klnau_pav = 'PIRMAS'", {}},                                 // letter case only
        {"klnau_pav = 'PIRMAS   '", {}},                              // trailing blanks only
        {"klnau_data = '2024-01-05T10:30:50'", {}},                   // the same minute
        {"klnau_data = '2024-01-05T10:31:00'",
         {"1|klnau_data|Jan  5 2024 10:30AM|Jan  5 2024 10:31AM|jonas     "}},
        {"klnau_suma = 12.75", {"1|klnau_suma|12.50|12.75|jonas     "}},
        {"klnau_nr = 'B2'", {"1|klnau_nr|AAA111      |B2          |jonas     "}},
        {"klnau_suma = NULL", {"1|klnau_suma|12.75|~|jonas     "}},       // set to null
        {"klnau_suma = 3", {}},                                             // null to a value
        {"klnau_koregavo = NULL, klnau_pav = 'Kitas'", {"1|klnau_koregavo|jonas     |~|~"}},
        {"klnau_pav = 'Dar kitas'", {}},                                    // no login: only nulls count
        {"klnau_nr = NULL", {"1|klnau_nr|B2          |~|~"}},
        {"klnau_koregavo = 'ona', klnau_pav = 'Trečias'",
         {"1|klnau_pav|Dar kitas|Trečias|ona       "}},  // the login from null: not recorded
    };
    for (const Case& c : cases) {
        sql(std::string("UPDATE kln_auto SET ") + c.set + " WHERE klnau_id = 1");
        EXPECT_EQ(history(), c.want) << c.set;
    }
}

TEST_F(TkHistory, MoneyAndFloatAreWrittenInSqlServersStandardText) {
    sql("ALTER TABLE kln_auto ADD klnau_kaina money NULL");
    sql("ALTER TABLE kln_auto ADD klnau_kiekis float NULL");
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_kaina, klnau_kiekis, klnau_koregavo) VALUES (1, 12.5, 1234567.891, 'jonas')");
    sql("UPDATE kln_auto SET klnau_kaina = 0.125, klnau_kiekis = 0.5 WHERE klnau_id = 1");
    EXPECT_EQ(history(), (Lines{"1|klnau_kaina|12.50|0.13|jonas     ", "1|klnau_kiekis|1.23457e+006|0.5|jonas     "}));
}

TEST_F(TkHistory, DeleteRecordsEveryValueThatWasThere) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_nr, klnau_suma, klnau_pastaba, klnau_koregavo) "
        "VALUES (7, 'X7', 0.5, 'ilgas tekstas', 'petras')");
    sql("DELETE FROM kln_auto WHERE klnau_id = 7");
    // The text column is never recorded; the null columns leave no row.
    EXPECT_EQ(history(), (Lines{"7|klnau_id|7|~|petras    ", "7|klnau_nr|X7          |~|petras    ",
                                "7|klnau_suma|0.50|~|petras    ", "7|klnau_koregavo|petras    |~|petras    "}));
}

TEST_F(TkHistory, LongValuesAreCutAndEveryChangedRowIsRecorded) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_pav, klnau_koregavo) VALUES (1, 'a', 'x'), (2, 'b', 'y')");
    std::string long_text(180, 'z');
    sql("UPDATE kln_auto SET klnau_pav = ?p", {{"p", long_text}});
    EXPECT_EQ(history(), (Lines{"1|klnau_pav|a|" + long_text.substr(0, 150) + "|x         ",
                                "2|klnau_pav|b|" + long_text.substr(0, 150) + "|y         "}));
}

TEST_F(TkHistory, OneRowPairsWhateverItsKeyBecameAndRowsPairByKeyOtherwise) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_pav, klnau_koregavo) VALUES (1, 'a', 'x'), (2, 'b', 'y'), (3, 'c', 'z')");
    // One row whose key changes: old and new pair all the same.
    sql("UPDATE kln_auto SET klnau_id = 9, klnau_pav = 'd' WHERE klnau_id = 3");
    EXPECT_EQ(history(), (Lines{"9|klnau_id|3|9|z         ", "9|klnau_pav|c|d|z         "}));
    // Several rows: each old row with the new row of its key; rows left as they were record nothing.
    sql("UPDATE kln_auto SET klnau_pav = CASE WHEN klnau_id = 2 THEN 'e' ELSE klnau_pav END");
    EXPECT_EQ(history(), (Lines{"2|klnau_pav|b|e|y         "}));
    // Several rows whose keys all change pair none.
    sql("UPDATE kln_auto SET klnau_id = klnau_id + 100, klnau_pav = 'f'");
    EXPECT_EQ(history(), Lines{});
}

TEST_F(TkHistory, AnAddedColumnIsRecordedOnceTheTriggerIsGeneratedAgain) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_koregavo) VALUES (1, 'x')");
    sql("ALTER TABLE kln_auto ADD klnau_spalva char(8) NULL");
    sql("UPDATE kln_auto SET klnau_spalva = 'raudona'");
    sql("UPDATE kln_auto SET klnau_spalva = 'balta'");
    EXPECT_EQ(history(), Lines{});
    generate();
    EXPECT_EQ(triggers_on("kln_auto"), (Lines{"tr_klnau_istorija", "tr_klnau_istorija_del"}));  // replaced, not added
    sql("UPDATE kln_auto SET klnau_spalva = 'juoda'");
    EXPECT_EQ(history(), Lines{"1|klnau_spalva|balta   |juoda   |x         "});
}

TEST_F(TkHistory, ATableWithoutItsLoginColumnIsLeftWithoutTrigger) {
    generate();
    sql("ALTER TABLE kln_auto DROP COLUMN klnau_koregavo");
    s.unique_id = [] { return std::string("_ABCDEFGHI"); };
    tk::kurti_trigeri(s, "kln_auto", "klnau");
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.dialogs()[0].caption, "SQL klaida");
    EXPECT_NE(rec.dialogs()[0].text.find("klnau_koregavo"), std::string::npos) << rec.dialogs()[0].text;
    EXPECT_EQ(rec.lines(), Lines{"KALIDA !!!!!!!!   vykdant SQL skripta: kln_auto_ABCDEFGHI.SQL"});
    EXPECT_EQ(triggers_on("kln_auto"), Lines{});
    EXPECT_TRUE(fs::is_empty(s.workdir));
}

TEST_F(TkHistory, MissingTableOrUnwritableFolder) {
    tk::kurti_trigeri(s, "nera_tokios", "nera");  // the columns cannot be read: the dialog, no script
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.lines(), Lines{});
    rec.reset();

    generate();
    s.workdir = root / "nera";  // the script file cannot be created: the old trigger stays
    sql("ALTER TABLE kln_auto DROP COLUMN klnau_koregavo");
    tk::kurti_trigeri(s, "kln_auto", "klnau");
    std::vector<std::string> notices;
    for (const auto& e : rec.events())
        if (e.kind == ui::Recording::Kind::Message) notices.push_back(e.text);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "Cannot open or create output file");
    EXPECT_EQ(notices[1].rfind("Nerandu failo: kln_auto_", 0), 0u) << notices[1];
    EXPECT_EQ(triggers_on("kln_auto"), (Lines{"tr_klnau_istorija", "tr_klnau_istorija_del"}));
}

// The history triggers the update ships as fixed scripts (the stand-in's compat.history_trigger)
// record what the generated ones record, statement for statement.
TEST_F(TkHistory, FixedScriptTriggersRecordWhatTheGeneratedOnesRecord) {
    sql("ALTER TABLE kln_auto ADD klnau_kaina money NULL");
    sql("ALTER TABLE kln_auto ADD klnau_kiekis float NULL");
    const char* statements[] = {
        "INSERT INTO kln_auto (klnau_id, klnau_nr, klnau_pav, klnau_suma, klnau_data, klnau_pastaba, klnau_kaina, "
        "klnau_kiekis, klnau_koregavo) VALUES (1, 'AAA111', 'Pirmas', 12.5, '2024-01-05T10:30:10', 'tekstas', 12.5, "
        "1234567.891, 'jonas'), (2, 'B', 'Antras', 1, NULL, NULL, NULL, NULL, NULL)",
        "UPDATE kln_auto SET klnau_pav = 'PIRMAS   ' WHERE klnau_id = 1",
        "UPDATE kln_auto SET klnau_data = '2024-01-05T10:31:00', klnau_suma = 12.75, klnau_nr = 'B2'",
        "UPDATE kln_auto SET klnau_kaina = 0.125, klnau_kiekis = 0.5, klnau_pastaba = 'kitas' WHERE klnau_id = 1",
        "UPDATE kln_auto SET klnau_suma = NULL",
        "UPDATE kln_auto SET klnau_koregavo = NULL, klnau_pav = N'Kitas ąž' WHERE klnau_id = 1",
        "UPDATE kln_auto SET klnau_pav = 'Dar kitas', klnau_nr = NULL",
        "UPDATE kln_auto SET klnau_id = 3 WHERE klnau_id = 2",
        "DELETE FROM kln_auto",
    };
    auto record = [&](const std::function<void()>& install) {
        sql("DELETE FROM kln_auto");
        install();
        sql("DELETE FROM istorija");
        std::vector<Lines> out;
        for (const char* st : statements) {
            sql(st);
            out.push_back(history());
        }
        return out;
    };
    std::vector<Lines> generated = record([&] { generate(); });
    std::vector<Lines> fixed = record([&] { sql("DO $$ BEGIN PERFORM compat.history_trigger('kln_auto', 'klnau'); END $$;"); });
    ASSERT_EQ(fixed.size(), generated.size());
    for (size_t k = 0; k < fixed.size(); ++k) EXPECT_EQ(fixed[k], generated[k]) << statements[k];
    EXPECT_EQ(generated[2].size(), 3u);  // the three columns of the row with a login only
    // Each replaces the other under the same names.
    EXPECT_EQ(triggers_on("kln_auto"), (Lines{"tr_klnau_istorija", "tr_klnau_istorija_del"}));
    generate();
    EXPECT_EQ(triggers_on("kln_auto"), (Lines{"tr_klnau_istorija", "tr_klnau_istorija_del"}));
}

// Statements of several rows, where old and new values are first compared as values: a decimal
// whose value stays but whose scale changes has a new text, a value that was null records nothing,
// a change of letter case only or of a long text alone records nothing. Both forms of the trigger.
TEST_F(TkHistory, ValuesEqualAsNumbersButWrittenOtherwiseAreRecorded) {
    ASSERT_GT(db.conn().execute_native("ALTER TABLE kln_auto ADD klnau_laisvas numeric"), 0) << db.conn().last_error();
    struct Case {
        const char* set;
        Lines want;
    } cases[] = {
        {"klnau_laisvas = 1.50", {"1|klnau_laisvas|1.5|1.50|x         ", "2|klnau_laisvas|1.5|1.50|y         "}},
        {"klnau_laisvas = 1.5 * klnau_id", {"1|klnau_laisvas|1.50|1.5|x         ", "2|klnau_laisvas|1.50|3.0|y         "}},
        {"klnau_nr = 'N' + CAST(klnau_id AS varchar(5))", {}},  // from null
        {"klnau_pav = upper(klnau_pav), klnau_pastaba = 'kitas'", {}},
        {"klnau_suma = NULL", {"1|klnau_suma|2.00|~|x         ", "2|klnau_suma|3.00|~|y         "}},
    };
    for (bool fixed : {false, true}) {
        sql("DELETE FROM kln_auto");
        history();
        if (fixed)
            sql("DO $$ BEGIN PERFORM compat.history_trigger('kln_auto', 'klnau'); END $$;");
        else
            generate();
        sql("INSERT INTO kln_auto (klnau_id, klnau_pav, klnau_suma, klnau_koregavo) VALUES (1, 'a', 2, 'x'), (2, 'b', 3, 'y')");
        ASSERT_GT(db.conn().execute_native("UPDATE kln_auto SET klnau_laisvas = 1.5"), 0);  // from null: nothing
        EXPECT_EQ(history(), Lines{});
        for (const Case& c : cases) {
            sql(std::string("UPDATE kln_auto SET ") + c.set);
            EXPECT_EQ(history(), c.want) << c.set << (fixed ? " (fixed script)" : "");
        }
    }
}

// A step may change a column's type before it makes the triggers again: the trigger made before
// still records the column, by the texts of its new type.
TEST_F(TkHistory, AColumnWhoseTypeChangedSinceTheTriggerWasMadeIsStillRecorded) {
    generate();
    sql("INSERT INTO kln_auto (klnau_id, klnau_nr, klnau_suma, klnau_koregavo) VALUES (1, '7', 2, 'x'), (2, '8', 3, 'y')");
    sql("ALTER TABLE kln_auto ALTER COLUMN klnau_suma float NULL");
    sql("ALTER TABLE kln_auto ALTER COLUMN klnau_nr int NULL");
    sql("UPDATE kln_auto SET klnau_suma = klnau_suma + 0.5, klnau_nr = klnau_nr * 10");
    EXPECT_EQ(history(), (Lines{"1|klnau_nr|7           |70          |x         ", "1|klnau_suma|2|2.5|x         ",
                                "2|klnau_nr|8           |80          |y         ", "2|klnau_suma|3|3.5|y         "}));
}

TEST_F(TkHistory, AFixedScriptTriggerFollowsTheColumnsTheTableHasWhenItFires) {
    sql("ALTER TABLE kln_auto ADD klnau_senas int NULL");
    sql("DO $$ BEGIN PERFORM compat.history_trigger('kln_auto', 'klnau'); END $$;");
    sql("INSERT INTO kln_auto (klnau_id, klnau_senas, klnau_koregavo) VALUES (1, 5, 'x')");
    sql("ALTER TABLE kln_auto DROP COLUMN klnau_senas");
    sql("ALTER TABLE kln_auto ADD klnau_spalva char(8) NULL");
    sql("UPDATE kln_auto SET klnau_spalva = 'balta'");
    sql("UPDATE kln_auto SET klnau_spalva = 'juoda'");
    EXPECT_EQ(history(), Lines{"1|klnau_spalva|balta   |juoda   |x         "});
    // A table without its login column or a missing table is refused, and no trigger is made.
    sql("CREATE TABLE be_login (bl_id int NOT NULL)");
    EXPECT_LE(db.conn().execute("DO $$ BEGIN PERFORM compat.history_trigger('be_login', 'bl'); END $$;"), 0);
    EXPECT_NE(db.conn().last_error().find("bl_koregavo"), std::string::npos) << db.conn().last_error();
    EXPECT_LE(db.conn().execute("DO $$ BEGIN PERFORM compat.history_trigger('nera_tokios', 'nt'); END $$;"), 0);
    EXPECT_EQ(triggers_on("be_login"), Lines{});
}

// The watched tables and their prefixes, in the order of generation.
constexpr const char* kWatched[][2] = {
    {"pirkimai_h", "pirh"},        {"pirkimai_d", "pird"},       {"pirkimaig_h", "pirgh"},   {"pirkimaig_d", "pirgd"},
    {"pardavimai_h", "parh"},      {"pardavimai_d", "pard"},     {"pardavimaig_h", "pargh"}, {"pardavimaig_d", "pargd"},
    {"perkelimai_h", "perh"},      {"perkelimai_d", "perd"},     {"servisas_h", "serh"},     {"servisas_d", "serd"},
    {"servisas_dar", "serdar"},    {"gamyba_h", "gamh"},         {"gamyba_p", "gamp"},       {"gamyba_z", "gamz"},
    {"gamyba_dar", "gamdar"},      {"inventorizacija_h", "invh"}, {"inventorizacija_d", "invd"}, {"akcijos_h", "akch"},
    {"akcijos_d", "akcd"},         {"amortizacija_h", "amoh"},   {"amortizacija_d", "amod"}, {"autooperacijos_h", "aoph"},
    {"autooperacijos_d", "aopd"},  {"mokejimai_h", "mokh"},      {"mokejimai_d", "mokd"},    {"nurasymai_h", "nurh"},
    {"nurasymai_d", "nurd"},       {"pos_h", "posh"},            {"pos_d", "posd"},          {"uzsakymait_h", "uzsth"},
    {"uzsakymait_d", "uzstd"},     {"uzsakymaip_h", "uzsph"},    {"uzsakymaip_d", "uzspd"},  {"uzsakymais_h", "uzssh"},
    {"uzsakymais_d", "uzssd"},     {"uzsakymaie_h", "uzseh"},    {"uzsakymaie_d", "uzsed"},  {"uzsakymaig_h", "uzsgh"},
    {"uzsakymaig_d", "uzsgd"},     {"vietos_h", "vieh"},         {"vietos_d", "vied"},       {"klientai", "kln"},
    {"prekes", "pre"},             {"darbuotojai", "dar"},       {"bankai", "ban"},          {"bzurnalas", "bz"},
    {"gamintojai", "gam"},         {"kursas", "kur"},            {"pareigos", "par"},        {"sandeliai", "san"},
    {"splanas", "spl"},            {"teises", "tei"},            {"kln_auto", "klnau"},      {"auto_markes", "autma"},
    {"auto_modeliai", "autmo"},    {"kln_kontaktai", "klnk"},    {"kln_adresai", "klna"},    {"kln_prekes", "klnpr"},
    {"para", "para"},
};

// Every statement of a test database through the session's connection.
struct TkHistoryBase : ::testing::Test {
    testing_support::StandinDb db{"base", [](db::Connection& c) { base::lay(c, {}); }};
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    fs::path work = fs::temp_directory_path() / ("tk_hist_base_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::create_directories(work);
        s.workdir = work;
        s.unique_id = [] { return std::string("_ABCDEFGHI"); };
        sql(kIstorija);
    }
    void TearDown() override { fs::remove_all(work); }
    void sql(const std::string& t) { ASSERT_GT(db.conn().execute(t), 0) << db.conn().last_error() << "\n" << t; }
    db::ResultSet rows(const std::string& t) {
        std::vector<db::ResultSet> out;
        EXPECT_GT(db.conn().execute(t, {}, &out), 0) << db.conn().last_error();
        return out.empty() ? db::ResultSet{} : out[0];
    }
    std::set<std::string> triggers() {
        std::set<std::string> out;
        for (const db::Row& r : rows("SELECT name FROM sysobjects WHERE xtype = 'TR'").rows) out.insert(r[0].text());
        return out;
    }
};

// On the base schema every watched table that exists gets its trigger under its own prefix, except
// `para`, which has no changed-by column yet: it fails in the create batch with the runner's line.
// The tables that later steps create fail only in the reading of their columns, one dialog each.
TEST_F(TkHistoryBase, EveryWatchedTableAndTheOptionalOnesOnlyWhenPresent) {
    sql("CREATE TABLE bzurnalas_d (bzd_id int NOT NULL, bzd_suma numeric(12,2) NULL, bzd_koregavo char(10) NULL)");
    tk::pakeitimo_trigeriai(s);
    EXPECT_EQ(tk::watched_tables().size(), 61u);
    std::set<std::string> made = triggers();
    size_t missing = 0;
    for (const auto& w : kWatched) {
        std::string trigger = std::string("tr_") + w[1] + "_istorija";
        if (!tk::lentele(s, w[0])) {
            ++missing;
            EXPECT_FALSE(made.count(trigger)) << w[0];
        } else {
            EXPECT_EQ(made.count(trigger), std::string(w[0]) == "para" ? 0u : 1u) << w[0];
        }
    }
    EXPECT_TRUE(made.count("tr_bzd_istorija"));
    EXPECT_FALSE(made.count("tr_bzh_istorija"));
    EXPECT_EQ(rec.lines(), Lines{"KALIDA !!!!!!!!   vykdant SQL skripta: para_ABCDEFGHI.SQL"});
    ASSERT_EQ(rec.dialogs().size(), missing + 1);  // nothing about bzurnalas_h
    for (const ui::Dialog& d : rec.dialogs()) EXPECT_EQ(d.text.find("bzurnalas_h"), std::string::npos) << d.text;
    EXPECT_TRUE(fs::is_empty(work));

    // The base customers' trigger records as the small tables' do.
    sql("UPDATE klientai SET kln_koregavo = 'tk' WHERE kln_id = (SELECT MIN(kln_id) FROM klientai)");
    ASSERT_LE(rows("SELECT ist_pav FROM istorija").size(), 1u);  // only the login itself may have changed

    // With the later tables in place (their key and login columns are all a trigger needs) and the
    // settings row's login column, every one of them gets its trigger under its own prefix.
    for (const auto& w : kWatched)
        if (!tk::lentele(s, w[0]))
            sql(std::string("CREATE TABLE ") + w[0] + " (" + w[1] + "_id int NOT NULL, " + w[1] +
                "_koregavo char(10) NULL)");
    sql("ALTER TABLE para ADD para_koregavo char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')");
    rec.reset();
    tk::pakeitimo_trigeriai(s);
    EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
    EXPECT_EQ(rec.lines(), Lines{});
    made = triggers();
    for (const auto& w : kWatched) EXPECT_TRUE(made.count(std::string("tr_") + w[1] + "_istorija")) << w[0];
}

// Once the settings row has its changed-by column, its trigger names the row by its key.
TEST_F(TkHistoryBase, TheSettingsRowRecordsAChange) {
    sql("ALTER TABLE para ADD para_koregavo char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT ('')");
    tk::kurti_trigeri(s, "para", "para");
    ASSERT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
    EXPECT_TRUE(triggers().count("tr_para_istorija"));
    db::ResultSet key = rows("SELECT para_id, para_6 FROM para");
    ASSERT_EQ(key.size(), 1u);
    ASSERT_FALSE(key.rows[0][0].is_null());
    sql("UPDATE para SET para_koregavo = 'jonas'");  // from null: not recorded
    sql("UPDATE para SET para_6 = " + std::to_string(key.rows[0][1].integer() % 4 + 1));
    db::ResultSet h = rows("SELECT ist_lent, ist_lent_id, ist_pav, ist_old, ist_new, ist_koregavo FROM istorija");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h.rows[0][0].text(), "para");
    EXPECT_EQ(h.rows[0][1].text(), key.rows[0][0].text());
    EXPECT_EQ(h.rows[0][2].text(), "para_6");
    EXPECT_EQ(h.rows[0][3].text(), key.rows[0][1].text());
    EXPECT_EQ(h.rows[0][4].text(), std::to_string(key.rows[0][1].integer() % 4 + 1));
    EXPECT_EQ(h.rows[0][5].text(), "jonas     ");
}

}  // namespace
