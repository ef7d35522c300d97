#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "testing/standin_fixture.h"
#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/run_sql.h"
#include "toolkit/text.h"
#include "upgrade/base/base_schema.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Headers keyed by counter texts and one by a text that is no number, their lines (one reference
// to a header that does not exist, one null, one blank, one naming the lettered header, one a text
// that is no key), and a table whose references only the local table `fk` names, one of them
// guarded by a check constraint named with a leading blank.
constexpr const char* kSchema = R"(
CREATE TABLE tk_h (h_id char(10) NOT NULL, h_nr char(10) NULL, h_pastaba varchar(300) NULL, h_suma numeric(12,2) NULL,
    h_data datetime NULL, h_labai_ilgas_laukas_a int NULL, h_labai_ilgas_laukas_b char(3) NULL,
    CONSTRAINT h_id PRIMARY KEY CLUSTERED (h_id))
GO
CREATE TABLE tk_d (d_id char(10) NOT NULL, d_h_id char(10) NULL, d_kiekis numeric(12,3) NULL,
    CONSTRAINT d_id PRIMARY KEY CLUSTERED (d_id))
GO
ALTER TABLE tk_d ADD CONSTRAINT tk_d_fk FOREIGN KEY (d_h_id) REFERENCES tk_h (h_id)
GO
CREATE INDEX d_h_id ON tk_d (d_h_id)
GO
CREATE TABLE tk_m (m_id int IDENTITY (1, 1) NOT NULL, m_h_id char(10) NULL, m_h_id2 char(10) NULL)
GO
ALTER TABLE tk_m ADD CONSTRAINT [ tk_m_fk] CHECK (m_h_id2 <> 'X')
GO
INSERT INTO tk_h (h_id, h_nr, h_pastaba, h_suma, h_data, h_labai_ilgas_laukas_a, h_labai_ilgas_laukas_b)
    VALUES ('30', N'NR-ą', REPLICATE('p', 280) + 'q', 10.25, '2024-02-03T04:05:06.123', 1, 'a')
GO
INSERT INTO tk_h (h_id, h_nr, h_suma) VALUES ('10', 'NR-2', -3.5)
GO
INSERT INTO tk_h (h_id) VALUES ('20')
GO
INSERT INTO tk_h (h_id, h_nr) VALUES ('X1', 'rankinis')
GO
INSERT INTO tk_d (d_id, d_h_id, d_kiekis) VALUES ('1', '10', 1.5)
GO
INSERT INTO tk_d (d_id, d_h_id, d_kiekis) VALUES ('2', '30', 2)
GO
INSERT INTO tk_d (d_id, d_h_id) VALUES ('3', '20')
GO
INSERT INTO tk_d (d_id, d_h_id) VALUES ('4', NULL)
GO
INSERT INTO tk_d (d_id, d_h_id) VALUES ('5', 'X1')
GO

INSERT INTO tk_m (m_h_id, m_h_id2) VALUES ('20', '10')
GO
INSERT INTO tk_m (m_h_id, m_h_id2) VALUES ('30', '30')
GO
INSERT INTO tk_m (m_h_id, m_h_id2) VALUES ('ZZ-9', ' ')
GO
INSERT INTO tk_m (m_h_id, m_h_id2) VALUES ('X1', NULL)
GO
)";

void run_script(db::Connection& c, const char* text) {
    for (const std::string& batch : tk::split_batches(text))
        if (c.execute(batch) <= 0) throw std::runtime_error(c.last_error() + "\n" + batch);
}

db::ResultSet query(db::Connection& c, const std::string& sql) {
    std::vector<db::ResultSet> out;
    if (c.execute(sql, {}, &out) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
    return out.empty() ? db::ResultSet{} : out[0];
}

// A console that ends the run the way a killed program would, at the n-th line that starts so.
struct Interrupted : std::runtime_error {
    Interrupted() : std::runtime_error("interrupted") {}
};
struct CuttingConsole : ui::Recording {
    std::string at;
    int count = 1;
    void line(std::string_view text) override {
        if (!at.empty() && text.substr(0, at.size()) == at && --count == 0) throw Interrupted();
        ui::Recording::line(text);
    }
};

// One database value against the value a backup read back holds: texts up to trailing blanks,
// numbers exactly, everything else equal.
void expect_same(const db::Value& want, const db::Value& got, const std::string& where) {
    if (want.is_null()) {
        EXPECT_TRUE(got.is_null()) << where << ": " << got.text();
    } else if (want.is<std::string>()) {
        ASSERT_TRUE(got.is<std::string>()) << where;
        EXPECT_EQ(tk::rtrim(got.as<std::string>()), tk::rtrim(want.as<std::string>())) << where;
    } else if (want.is_number()) {
        ASSERT_TRUE(got.is_number()) << where;
        EXPECT_EQ(got.decimal(), want.decimal()) << where << ": " << got.text() << " vs " << want.text();
    } else {
        EXPECT_EQ(got, want) << where << ": " << got.text() << " vs " << want.text();
    }
}

// Reads a backup as a restore would and compares it with the rows the table had: every row (by
// its key in column `key`), every value of the table's columns.
void expect_backup_holds(const fs::path& file, const db::ResultSet& before, const std::string& key) {
    dbf::Table t = dbf::Table::open(file);
    ASSERT_GE(t.fields().size(), before.columns.size()) << file;
    std::vector<size_t> recs = t.records();
    ASSERT_EQ(recs.size(), before.size()) << file;
    int k = before.index(key);
    std::map<std::string, size_t> by_key;
    for (size_t r : recs) by_key[std::string(tk::rtrim(t.get(r, k).text()))] = r;
    for (size_t i = 0; i < before.size(); ++i) {
        std::string id(tk::rtrim(before.rows[i][size_t(k)].text()));
        ASSERT_TRUE(by_key.count(id)) << file << " lacks row " << id;
        for (size_t c = 0; c < before.columns.size(); ++c)
            expect_same(before.rows[i][c], t.get(by_key[id], int(c)), file.filename().string() + " row " + id + " " +
                                                                           before.columns[c].name);
    }
}

struct TkKeys : ::testing::Test {
    testing_support::StandinDb db{"toolkit_keys", [](db::Connection& c) { run_script(c, kSchema); }};
    CuttingConsole rec;
    tk::Session s{&db.conn(), rec, rec};
    fs::path root;

    void SetUp() override {
        root = fs::temp_directory_path() / ("tk_keys_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        s.workdir = root;
        write_fk({{"tk_h", "tk_m", "m_h_id", ""},
                  {"TK_H", "tk_m", "m_h_id2", "tk_m_fk"},
                  {"tk_kitas", "tk_x", "x", ""},         // another table's reference
                  {"tk_h", "tk_nera", "n_h_id", ""},     // a table the database lacks
                  {"tk_h", "tk_m", "m_nera", ""},        // a column it lacks
                  {"tk_h", "tk_m", "m_id", ""},          // a column that is an int already
                  {"tk_h", "tk_d", "d_h_id", "tk_d_fk"}});  // the declared one again
    }
    void TearDown() override { fs::remove_all(root); }

    // The local table `fk` of the working folder: parent, child table, child column, constraint.
    void write_fk(std::vector<db::Row> rows) {
        dbf::TextTable fk;
        for (const char* f : {"name", "lentele_v", "laukas_v", "fk"}) fk.fields.push_back({f, 'C', 40});
        fk.rows = std::move(rows);
        fk.deleted.assign(fk.rows.size(), false);
        dbf::write_table(root / "fk.dbf", fk);
    }

    // A conversion that stops, naming `what`, after one dialog.
    void expect_stop(const char* table, const char* key, const std::string& what) {
        try {
            tk::keisti_id_laukus(s, table, key);
            ADD_FAILURE() << "no stop";
        } catch (const ui::Stop& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
        EXPECT_EQ(rec.dialogs().size(), 1u);
    }

    db::Connection* conn = &db.conn();  // where q() and the session look
    db::ResultSet q(const std::string& sql) { return query(*conn, sql); }

    // The state every finished conversion of tk_d and tk_h must leave: int keys numbered from 1,
    // every reference at the header it named before, old values kept, the keys and indexes in place.
    void expect_converted() {
        EXPECT_EQ(tk::lauko_tipas(s, "tk_h", "h_id"), "int");
        EXPECT_EQ(tk::lauko_tipas(s, "tk_d", "d_h_id"), "int");
        db::ResultSet h = q("SELECT h_id, h_id_old FROM tk_h ORDER BY h_id");
        ASSERT_EQ(h.size(), 4u);
        std::map<std::string, int64_t> new_of;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(h.rows[i][0].integer(), int64_t(i + 1));
            new_of[std::string(tk::rtrim(h.rows[i][1].text()))] = h.rows[i][0].integer();
        }
        ASSERT_EQ(new_of.size(), 4u);
        for (const char* t : {"SELECT d_h_id, d_h_id_old FROM tk_d", "SELECT m_h_id, m_h_id_old FROM tk_m",
                              "SELECT m_h_id2, m_h_id2_old FROM tk_m"}) {
            db::ResultSet r = q(t);
            for (const db::Row& row : r.rows) {
                std::string old(tk::rtrim(row[1].text()));
                if (row[1].is_null() || !new_of.count(old))
                    EXPECT_TRUE(row[0].is_null()) << t << " old " << old;
                else
                    EXPECT_EQ(row[0].integer(), new_of.at(old)) << t << " old " << old;
            }
        }
        EXPECT_TRUE(tk::indeksaspk(s, "tk_h", "h_id"));
        EXPECT_TRUE(tk::forenkey(s, "tk_d", "d_h_id", "tk_h", "h_id"));
        EXPECT_TRUE(tk::forenkey(s, "tk_m", "m_h_id", "tk_h", "h_id"));
        EXPECT_TRUE(tk::forenkey(s, "tk_m", "m_h_id2", "tk_h", "h_id"));
        for (const char* name : {"FK_tk_d_tk_h_d_h_id", "FK_tk_m_tk_h_m_h_id", "FK_tk_m_tk_h_m_h_id2"})
            EXPECT_TRUE(tk::fk(s, name)) << name;
        for (const char* name : {"tk_d_fk", " tk_m_fk"}) EXPECT_FALSE(tk::fk(s, name)) << name;
        EXPECT_TRUE(tk::indeksas(s, "tk_d", "d_h_id"));
        EXPECT_FALSE(tk::lentele(s, "db_upgrade_key_relations"));  // nothing left to finish
        EXPECT_FALSE(tk::indeksas(s, "tk_h", "h_id_old"));          // the look-up index of the conversion
    }
};

TEST_F(TkKeys, HeaderWithLinesFollowedByEveryReference) {
    EXPECT_TRUE(tk::keisti_id_laukus(s, "tk_d", "d_id"));
    // Indexes of the children under old names that the conversion drops (on a reference column,
    // on another column, one in upper case), and one of another name that stays.
    const char* const indexes[][2] = {{"tk_d", "pirkimai_d_idx"}, {"tk_d", "sn_data_in"},
                                      {"tk_m", "IX_MOKEJIMAI_D"}, {"tk_d", "tk_d_kita"}};
    for (const char* sql : {"CREATE INDEX pirkimai_d_idx ON tk_d (d_h_id)", "CREATE INDEX sn_data_in ON tk_d (d_kiekis)",
                            "CREATE INDEX IX_MOKEJIMAI_D ON tk_m (m_h_id2)", "CREATE INDEX tk_d_kita ON tk_d (d_kiekis)"})
        q(sql);
    for (const auto& ix : indexes) ASSERT_TRUE(tk::indeksas(s, ix[0], ix[1])) << ix[1];
    db::ResultSet h_before = q("SELECT * FROM tk_h");
    db::ResultSet d_before = q("SELECT * FROM tk_d");
    rec.reset();
    EXPECT_TRUE(tk::keisti_id_laukus(s, "tk_h", "h_id"));
    EXPECT_TRUE(rec.dialogs().empty()) << rec.dialogs()[0].text;
    Lines header = rec.lines();
    EXPECT_EQ(header, (Lines{
                          "Lentelei\" tk_h keiciamas laukas: h_id",
                          "Nerastas \"vaiko\" laukas tk_nera.n_h_id, rysys praleidziamas",
                          "Nerastas \"vaiko\" laukas tk_m.m_nera, rysys praleidziamas",
                          "\"vaiko\" laukas tk_m.m_id jau INT, rysys praleidziamas",
                          "Kopijuojama lentele\\tmp\\tmp_tk_h",
                          "\"Tėvo\" lenteleje pridedamas laukas h_id_old",
                          "\"Tėvo\" lenteleje kopijuojami ID duomenys į lauką: h_id_old",
                          "trinami FK is vaiko lentele tk_d",
                          "trinamas indeksas tk_d.d_h_id",
                          "Kopijuojama lentele\\tmp\\tmp_tk_d",
                          "\"vaiko\" lenteleje pridedamas laukas d_h_id_old",
                          "\"vaiko\" lenteleje kopijuojami ID duomenys į lauką: d_h_id_old",
                          "Keiciama \"vaiko\" lentele struktura ->INT d_h_id",
                          "Pridedamas \"vaiko\" lentelei indeksas tk_d.d_h_id",
                          "\"vaiko\" lenteleje kaiciamos naujos ID reiksmes tk_d.d_h_id",
                          "trinamas indeksas tk_m.m_h_id",
                          "Kopijuojama lentele\\tmp\\tmp_tk_m",
                          "\"vaiko\" lenteleje pridedamas laukas m_h_id_old",
                          "\"vaiko\" lenteleje kopijuojami ID duomenys į lauką: m_h_id_old",
                          "Keiciama \"vaiko\" lentele struktura ->INT m_h_id",
                          "Pridedamas \"vaiko\" lentelei indeksas tk_m.m_h_id",
                          "\"vaiko\" lenteleje kaiciamos naujos ID reiksmes tk_m.m_h_id",
                          "trinami FK is vaiko lentele tk_m",
                          "trinamas indeksas tk_m.m_h_id2",
                          "Kopijuojama lentele\\tmp\\tmp_tk_m",
                          "\"vaiko\" lenteleje pridedamas laukas m_h_id2_old",
                          "\"vaiko\" lenteleje kopijuojami ID duomenys į lauką: m_h_id2_old",
                          "Keiciama \"vaiko\" lentele struktura ->INT m_h_id2",
                          "Pridedamas \"vaiko\" lentelei indeksas tk_m.m_h_id2",
                          "\"vaiko\" lenteleje kaiciamos naujos ID reiksmes tk_m.m_h_id2",
                          "Tirnamas \"Tėvo\" PK indeksas tk_h",
                          "Trinamas \"Tėvo\" senas ID laukas h_id",
                          "\"Tėvo lentelėje\" pervadinamas laukas h_id_new -> h_id",
                          "Sukuriamas \"Tėvui\" naujas indeksas h_id",
                          "Sukuriamas naujas FK i \"vaika\" tk_h.h_id",
                          "Pridedamas FK_key FK_tk_d_tk_h_d_h_id , lentelei:tk_d",
                          "Sukuriamas naujas FK i \"vaika\" tk_h.h_id",
                          "Pridedamas FK_key FK_tk_m_tk_h_m_h_id , lentelei:tk_m",
                          "Sukuriamas naujas FK i \"vaika\" tk_h.h_id",
                          "Pridedamas FK_key FK_tk_m_tk_h_m_h_id2 , lentelei:tk_m",
                      }));
    expect_converted();
    for (const auto& ix : indexes)
        EXPECT_EQ(tk::indeksas(s, ix[0], ix[1]), std::string(ix[1]) == "tk_d_kita") << ix[1];
    // The references to no header (null, blank, a text that is no key) keep their old text only;
    // those naming the lettered header follow it.
    EXPECT_EQ(q("SELECT d_id FROM tk_d WHERE d_h_id IS NULL").size(), 1u);
    EXPECT_EQ(q("SELECT m_id FROM tk_m WHERE m_h_id IS NULL AND m_h_id_old = 'ZZ-9' AND m_h_id2 IS NULL AND "
                "m_h_id2_old = ' '").size(), 1u);
    for (const char* sql : {"SELECT h.h_nr FROM tk_d d JOIN tk_h h ON h.h_id = d.d_h_id WHERE d.d_id = 5",
                            "SELECT h.h_nr FROM tk_m m JOIN tk_h h ON h.h_id = m.m_h_id WHERE m.m_h_id_old = 'X1'"})
        EXPECT_EQ(tk::rtrim(q(sql).rows.at(0)[0].text()), "rankinis") << sql;
    // The backups: the header already with its new column, the lines as they were.
    expect_backup_holds(root / "tmp" / "tmp_tk_h.dbf", h_before, "h_id");
    expect_backup_holds(root / "tmp" / "tmp_tk_d.dbf", d_before, "d_id");
    EXPECT_TRUE(dbf::Table::open(root / "tmp" / "tmp_tk_h.dbf").has_field("h_id_new"));

    // Done once: a second call finds an int key and does nothing.
    rec.reset();
    EXPECT_TRUE(tk::keisti_id_laukus(s, "tk_h", "h_id"));
    EXPECT_EQ(rec.lines(), Lines{});
}

TEST_F(TkKeys, AnInterruptedConversionFinishesOnTheNextCall) {
    struct Cut {
        const char* at;
        int nth;
    } cuts[] = {
        {"Nerastas", 1},                                            // before anything is recorded
        {"Kopijuojama lentele", 1},                                 // references recorded, identity added
        {"\"Tėvo\" lenteleje kopijuojami ID duomenys", 1},          // old keys' column added, not filled
        {"\"vaiko\" lenteleje kopijuojami ID duomenys į lauką: d_h_id_old", 1},
        {"trinamas indeksas tk_m.m_h_id", 1},                      // the first lines' key already gone
        {"\"vaiko\" lenteleje kaiciamos naujos ID reiksmes tk_d", 1},  // int, not yet rewritten
        {"Keiciama \"vaiko\" lentele struktura ->INT m_h_id2", 1},
        {"Trinamas \"Tėvo\" senas ID laukas", 1},
        {"\"Tėvo lentelėje\" pervadinamas", 1},                    // old key dropped, new one not named
        {"Sukuriamas \"Tėvui\" naujas indeksas", 1},               // named, no primary key yet
        {"Sukuriamas naujas FK i", 2},                              // one foreign key added
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.at);
        testing_support::StandinDb fresh{"toolkit_keys", [](db::Connection& conn) { run_script(conn, kSchema); }};
        CuttingConsole cut;
        cut.at = c.at;
        cut.count = c.nth;
        tk::Session first{&fresh.conn(), cut, cut};
        first.workdir = root;
        EXPECT_THROW(tk::keisti_id_laukus(first, "tk_h", "h_id"), Interrupted);
        tk::Session again{&fresh.conn(), rec, rec};
        again.workdir = root;
        EXPECT_TRUE(tk::keisti_id_laukus(again, "tk_h", "h_id"));
        conn = s.ss = &fresh.conn();
        expect_converted();
        conn = s.ss = &db.conn();
        rec.reset();
    }
}

TEST_F(TkKeys, AColumnThatCannotBecomeIntStopsWithTheChildAsItWasAndTheNextCallFinishes) {
    // An index under a name the conversion does not know holds the second reference of tk_m.
    q("CREATE INDEX tk_m_kitas ON tk_m (m_h_id2)");
    db::ResultSet m_before = q("SELECT m_id, m_h_id, m_h_id2 FROM tk_m ORDER BY m_id");
    expect_stop("tk_h", "h_id", "tk_m.m_h_id2");
    EXPECT_EQ(rec.lines().back(), "Keiciama \"vaiko\" lentele struktura ->INT m_h_id2");
    // That child is as it was, its constraint included; the key is still the text; the
    // references done before are int and the work to finish is kept in the database.
    EXPECT_EQ(tk::lauko_tipas(s, "tk_m", "m_h_id2"), "char");
    EXPECT_FALSE(tk::laukas(s, "tk_m", "m_h_id2_old"));
    EXPECT_TRUE(tk::fk(s, " tk_m_fk"));
    EXPECT_EQ(q("SELECT m_id, m_h_id, m_h_id2 FROM tk_m ORDER BY m_id").rows[0][2], m_before.rows[0][2]);
    EXPECT_EQ(tk::lauko_tipas(s, "tk_h", "h_id"), "char");
    EXPECT_EQ(tk::lauko_tipas(s, "tk_d", "d_h_id"), "int");
    EXPECT_TRUE(tk::lentele(s, "db_upgrade_key_relations"));
    EXPECT_TRUE(fs::exists(root / "tmp" / "tmp_tk_m.dbf"));

    // Once the index is gone, a call from another working folder (without the local table `fk`)
    // finishes with every reference at its header.
    q("DROP INDEX tk_m.tk_m_kitas");
    fs::path other = root / "kitas";
    fs::create_directories(other);
    s.workdir = other;
    EXPECT_TRUE(tk::keisti_id_laukus(s, "tk_h", "h_id"));
    s.workdir = root;
    expect_converted();
}

TEST_F(TkKeys, AReferenceThatFindsTwoHeadersStopsAfterItsLineWithTheChildAsItWas) {
    // A key without a primary key that holds one value twice: the reference to it finds two rows.
    run_script(*conn, R"(
CREATE TABLE tk_p (p_id char(10) NULL, p_pav char(10) NULL)
GO
INSERT INTO tk_p (p_id, p_pav) VALUES ('7', 'a')
GO
INSERT INTO tk_p (p_id, p_pav) VALUES ('7', 'b')
GO
INSERT INTO tk_p (p_id, p_pav) VALUES ('8', 'c')
GO
CREATE TABLE tk_c (c_id int IDENTITY (1, 1) NOT NULL, c_p_id char(10) NULL)
GO
INSERT INTO tk_c (c_p_id) VALUES ('8')
GO
INSERT INTO tk_c (c_p_id) VALUES ('7')
GO
)");
    write_fk({{"tk_p", "tk_c", "c_p_id", ""}});
    expect_stop("tk_p", "p_id", "nuorodų tk_c.c_p_id");
    // The dialog is the failed statement's, shown after the line of the re-pointing.
    ASSERT_EQ(rec.dialogs().size(), 1u);
    EXPECT_EQ(rec.dialogs()[0].text.rfind(std::string(tk::kSqlErrorLead), 0), 0u) << rec.dialogs()[0].text;
    const Lines lines = rec.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"Pridedamas \"vaiko\" lentelei indeksas tk_c.c_p_id",
                                                          "\"vaiko\" lenteleje kaiciamos naujos ID reiksmes tk_c.c_p_id"}));
    // The child is as it was: its text references, no column of old values, no index.
    EXPECT_EQ(tk::lauko_tipas(s, "tk_c", "c_p_id"), "char");
    EXPECT_FALSE(tk::laukas(s, "tk_c", "c_p_id_old"));
    EXPECT_FALSE(tk::indeksas(s, "tk_c", "c_p_id"));
    db::ResultSet c = q("SELECT c_p_id FROM tk_c ORDER BY c_id");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(tk::rtrim(c.rows[0][0].text()), "8");
    EXPECT_EQ(tk::rtrim(c.rows[1][0].text()), "7");
    EXPECT_TRUE(tk::lentele(s, "db_upgrade_key_relations"));
}

TEST_F(TkKeys, ABrokenLocalRelationTableStopsBeforeAnyChange) {
    std::ofstream(root / "fk.dbf", std::ios::binary | std::ios::trunc) << "no table";
    EXPECT_THROW(tk::keisti_id_laukus(s, "tk_h", "h_id"), ui::Stop);
    EXPECT_EQ(rec.lines(), Lines{"Lentelei\" tk_h keiciamas laukas: h_id"});
    EXPECT_EQ(tk::lauko_tipas(s, "tk_h", "h_id"), "char");
    EXPECT_FALSE(tk::laukas(s, "tk_h", "h_id_new"));
}

// The conversion on the base tables of the seeded firm: stock-count lines, then their headers;
// purchase lines, whose serial numbers declare a key to them, then purchase headers, whose lines
// and journal rows only the local table `fk` names.
TEST(TkKeysBase, SeededFirmKeepsEveryRowReferenceAndKey) {
    testing_support::StandinDb db("base", [](db::Connection& c) { base::lay(c, {}); });
    ui::Recording rec;
    tk::Session s{&db.conn(), rec, rec};
    fs::path root = fs::temp_directory_path() / ("tk_keys_base_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    s.workdir = root;
    dbf::TextTable fk;
    for (const char* f : {"name", "lentele_v", "laukas_v", "fk"}) fk.fields.push_back({f, 'C', 40});
    fk.rows = {{"pirkimai_h", "pirkimai_d", "pird_pirh_id", ""}, {"pirkimai_h", "bzurnalas", "bz_pirh_id", ""}};
    fk.deleted.assign(fk.rows.size(), false);
    dbf::write_table(root / "fk.dbf", fk);

    struct Ref {
        const char* parent;
        const char* key;
        const char* child;
        const char* column;
    } refs[] = {{"inventorizacija_h", "invh_id", "inventorizacija_d", "invd_invh_id"},
                {"pirkimai_d", "pird_id", "serijiniai", "sn_pird_id_graz"},
                {"pirkimai_h", "pirh_id", "pirkimai_d", "pird_pirh_id"},
                {"pirkimai_h", "pirh_id", "bzurnalas", "bz_pirh_id"}};
    // Journal rows naming a purchase, and one naming a purchase that does not exist. The old journal's
    // key and index on the link, which would refuse the one and bar the change of the other, are
    // gone by the versions that convert keys.
    ASSERT_GT(db.conn().execute("ALTER TABLE bzurnalas DROP CONSTRAINT fk_bzurnalas_pirkimai_h"), 0) << db.conn().last_error();
    ASSERT_GT(db.conn().execute("DROP INDEX bzurnalas.Bzurnalas_IDX3"), 0) << db.conn().last_error();
    ASSERT_GT(db.conn().execute("UPDATE bzurnalas SET bz_pirh_id = (SELECT MAX(pirh_id) FROM pirkimai_h) "
                                "WHERE bz_id IN (SELECT TOP 5 bz_id FROM bzurnalas ORDER BY bz_id)"),
              0) << db.conn().last_error();
    ASSERT_GT(db.conn().execute("UPDATE bzurnalas SET bz_pirh_id = '999999' WHERE bz_id = (SELECT MAX(bz_id) FROM bzurnalas)"),
              0) << db.conn().last_error();
    auto texts = [&](const std::string& sql) {
        std::multiset<std::string> out;
        for (const db::Row& row : query(db.conn(), sql).rows)
            out.insert(row[0].is_null() ? "~" : std::string(tk::rtrim(row[0].text())));
        return out;
    };
    std::map<std::string, std::multiset<std::string>> refs_before, keys_before;
    std::map<std::string, db::ResultSet> before;
    for (const Ref& r : refs) {
        refs_before[std::string(r.child) + "." + r.column] =
            texts(std::string("SELECT ") + r.column + " FROM " + r.child);
        keys_before[r.parent] = texts(std::string("SELECT ") + r.key + " FROM " + r.parent);
        for (const char* t : {r.parent, r.child}) before[t] = query(db.conn(), std::string("SELECT * FROM ") + t);
    }
    ASSERT_FALSE(before["pirkimai_d"].empty());
    ASSERT_FALSE(before["inventorizacija_d"].empty());
    ASSERT_GT(refs_before["bzurnalas.bz_pirh_id"].size(), refs_before["bzurnalas.bz_pirh_id"].count("~"));

    for (auto [t, k] : {std::pair{"inventorizacija_d", "invd_id"}, {"inventorizacija_h", "invh_id"},
                        {"pirkimai_d", "pird_id"}, {"pirkimai_h", "pirh_id"}})
        EXPECT_TRUE(tk::keisti_id_laukus(s, t, k)) << t;
    for (const ui::Dialog& d : rec.dialogs()) ADD_FAILURE() << d.text;

    for (const Ref& r : refs) {
        SCOPED_TRACE(std::string(r.child) + "." + r.column);
        const std::string p(r.parent), k(r.key), c(r.child), col(r.column);
        EXPECT_EQ(tk::lauko_tipas(s, p, k), "int");
        EXPECT_EQ(tk::lauko_tipas(s, c, col), "int");
        EXPECT_TRUE(tk::forenkey(s, c, col, p, k));
        EXPECT_TRUE(tk::indeksaspk(s, p, k));
        // Every row stays, with its old key and its old reference kept beside the new ones.
        EXPECT_EQ(texts("SELECT " + k + "_old FROM " + p), keys_before[p]);
        EXPECT_EQ(texts("SELECT " + col + "_old FROM " + c), refs_before[c + "." + col]);
        // Every reference names the row whose old key it held, or nothing when no row had it.
        for (const db::Row& row : query(db.conn(), "SELECT c." + col + "_old, p." + k + "_old, c." + col + " FROM " + c +
                                                       " c LEFT JOIN " + p + " p ON p." + k + " = c." + col)
                                      .rows) {
            std::string old = row[0].is_null() ? "~" : std::string(tk::rtrim(row[0].text()));
            if (keys_before[p].count(old))
                EXPECT_EQ(tk::rtrim(row[1].text()), old);
            else
                EXPECT_TRUE(row[2].is_null()) << old;
        }
    }
    expect_backup_holds(root / "tmp" / "tmp_inventorizacija_h.dbf", before["inventorizacija_h"], "invh_id");
    expect_backup_holds(root / "tmp" / "tmp_pirkimai_h.dbf", before["pirkimai_h"], "pirh_id");
    expect_backup_holds(root / "tmp" / "tmp_serijiniai.dbf", before["serijiniai"], "sn_id");
    expect_backup_holds(root / "tmp" / "tmp_bzurnalas.dbf", before["bzurnalas"], "bz_id");
    fs::remove_all(root);
}

}  // namespace
