#include "upgrade/v5x/journal_bridge.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dbf/dbf.h"
#include "platform/standin/tool/cluster.h"
#include "platform/ui/ui.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/session.h"
#include "toolkit/text.h"
#include "upgrade/step/registry.h"
#include "upgrade/step/step.h"

namespace upgrade::journal_bridge {

namespace {

namespace fs = std::filesystem;

// The document headers whose keys the chain makes integers, with the key.
const std::vector<std::pair<std::string, std::string>> kHeaders = {
    {"pardavimai_h", "parh_id"},  {"pardavimaig_h", "pargh_id"}, {"servisas_h", "serh_id"},
    {"pirkimai_h", "pirh_id"},    {"pirkimaig_h", "pirgh_id"},   {"nurasymai_h", "nurh_id"},
    {"mokejimai_h", "mokh_id"},   {"pos_h", "posh_id"},          {"mok_avansas", "mav_id"}};

db::ResultSet select(db::Connection& c, const std::string& sql) {
    std::vector<db::ResultSet> out;
    if (c.execute(sql, {}, &out) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
    return out.empty() ? db::ResultSet{} : out[0];
}

void run(db::Connection& c, const std::string& sql) {
    if (c.execute(sql) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
}

}  // namespace

// What the steps before 5.31 give the journal steps: cost objects and integer document keys, every
// reference following its row (a reference to no row is cleared).
void integer_keys(db::Connection& c) {
    ui::Recording rec;
    tk::Session s(&c, rec, rec);
    if (!tk::lentele(s, "objektai"))
        run(c, "CREATE TABLE objektai (obj_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, obj_pav char(50) COLLATE "
               "Lithuanian_CI_AS NULL DEFAULT (''), CONSTRAINT obj_id PRIMARY KEY CLUSTERED (obj_id) ON [PRIMARY]) ON [PRIMARY]");
    if (!tk::laukas(s, "bzurnalas", "bz_obj_id")) run(c, "ALTER TABLE bzurnalas ADD bz_obj_id char(10) COLLATE Lithuanian_CI_AS NULL");
    for (const auto& [table, key] : kHeaders) {
        // The keys that refer to the table, dropped while the columns change and made again after.
        db::ResultSet keys = select(c, "SELECT f.name, o.name, col.name FROM sysforeignkeys k JOIN sysobjects f ON f.id = "
                                       "k.constid JOIN sysobjects o ON o.id = k.fkeyid JOIN syscolumns col ON col.id = k.fkeyid "
                                       "AND col.colid = k.fkey WHERE k.rkeyid = OBJECT_ID('" + table + "')");
        for (const db::Row& r : keys.rows)
            run(c, "ALTER TABLE " + std::string(tk::rtrim(r[1].text())) + " DROP CONSTRAINT " + std::string(tk::rtrim(r[0].text())));
        run(c, "ALTER TABLE " + table + " ADD " + key + "_naujas int IDENTITY(1,1) NOT NULL");
        db::ResultSet refs = select(c, "SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME LIKE "
                                       "'%[_]" + key + "' AND NOT (TABLE_NAME = '" + table + "' AND COLUMN_NAME = '" + key +
                                       "') AND TABLE_NAME IN (SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE "
                                       "TABLE_TYPE = 'BASE TABLE')");
        for (const db::Row& r : refs.rows) {
            const std::string child(tk::rtrim(r[0].text())), column(tk::rtrim(r[1].text()));
            const bool indexed = tk::indeksas(s, child, column);
            if (indexed) run(c, "DROP INDEX " + child + "." + column);
            run(c, "ALTER TABLE " + child + " ADD " + column + "_naujas int NULL");
            run(c, "UPDATE x SET " + column + "_naujas = p." + key + "_naujas FROM " + child + " x JOIN " + table + " p ON p." +
                       key + " = x." + column);
            run(c, "ALTER TABLE " + child + " DROP COLUMN " + column);
            run(c, "EXEC sp_rename '" + child + "." + column + "_naujas', '" + column + "', 'COLUMN'");
            if (indexed) run(c, "CREATE INDEX " + column + " ON " + child + " (" + column + ")");
        }
        for (const db::Row& pk : select(c, "SELECT name FROM sysobjects WHERE xtype = 'PK' AND parent_obj = OBJECT_ID('" +
                                               table + "')").rows)
            run(c, "ALTER TABLE " + table + " DROP CONSTRAINT " + std::string(tk::rtrim(pk[0].text())));
        if (tk::indeksas(s, table, key)) run(c, "DROP INDEX " + table + "." + key);
        run(c, "ALTER TABLE " + table + " DROP COLUMN " + key);
        run(c, "EXEC sp_rename '" + table + "." + key + "_naujas', '" + key + "', 'COLUMN'");
        run(c, "ALTER TABLE " + table + " ADD CONSTRAINT " + key + " PRIMARY KEY CLUSTERED (" + key + ")");
        for (const db::Row& r : keys.rows)
            run(c, tk::foreign_key_sql(tk::rtrim(r[1].text()), tk::rtrim(r[2].text()), table, key, tk::rtrim(r[0].text())));
    }
}

// Runs steps on a template database, as the host runs them.
void run_steps(db::Connection& c, const std::vector<std::string>& versions) {
    ui::Recording rec;
    tk::Session s(&c, rec, rec);
    fs::path work = fs::temp_directory_path() / ("v5x_steps_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    testing::lay_shipped_tables(work);
    testing::lay_workstation_tables(work);
    s.workdir = work;
    s.update_dir = testing::update_folder();
    s.system_user = "tester";
    s.clock = [] { return db::DateTime{db::Date{2026, 1, 15}, 10, 30, 0, 0}; };
    s.unique_id = [n = 0]() mutable {
        std::string digits = std::to_string(++n);
        return "_K" + std::string(8 - digits.size(), '0') + digits;
    };
    for (const std::string& v : versions) {
        rec.set_context(v);
        Step step(s, v);
        find_step(v)->run(step);
    }
    s.close_all();
    fs::remove_all(work);
}

// The state before a journal step on a chain with integer document keys.
testing::Bench before(const std::string& version) {
    const std::vector<std::string> steps = {"5.31", "5.32", "5.33", "5.34", "5.35", "5.36", "5.37", "5.38"};
    std::vector<std::string> earlier;
    for (const std::string& v : steps)
        if (v < version) earlier.push_back(v);
    return testing::Bench(testing::Before{"5.31"}, "v5x_keys_" + version.substr(0, 1) + version.substr(2), [earlier](db::Connection& c) {
        integer_keys(c);
        run_steps(c, earlier);
    });
}

void later_journal_columns(db::Connection& c) {
    ui::Recording rec;
    tk::Session s(&c, rec, rec);
    for (const char* sql : {"ALTER TABLE autooperacijos_d ADD aopd_eilnr int NULL DEFAULT (0)",
                            "ALTER TABLE autooperacijos_d ADD aopd_mpvm1 int NULL DEFAULT (0)",
                            "ALTER TABLE autooperacijos_d ADD aopd_mpvm2 int NULL DEFAULT (0)",
                            "ALTER TABLE autooperacijos_d ADD aopd_mpvm3 int NULL DEFAULT (0)",
                            "ALTER TABLE autooperacijos_d ADD aopd_mpvm4 int NULL DEFAULT (0)",
                            "ALTER TABLE bzurnalas_d ADD bzd_eilnr int NULL DEFAULT (0)",
                            "ALTER TABLE bzurnalas_d ADD bzd_bzd_id int NULL",
                            "ALTER TABLE pos_h ADD posh_kreditu numeric(14,4) NULL DEFAULT (0)"})
        run(c, sql);
    if (!tk::laukas(s, "bzurnalas_d", "bzd_kln_id")) run(c, "ALTER TABLE bzurnalas_d ADD bzd_kln_id char(10) NULL");
    if (!tk::laukas(s, "bzurnalas_d", "bzd_dengiamas_dok_nr"))
        run(c, "ALTER TABLE bzurnalas_d ADD bzd_dengiamas_dok_nr char(80) NULL DEFAULT ('')");
    for (const char* script : {"v_bzurnal_537", "p_pard_bz_korekcija_728", "p_pardg_bz_korekcija_728",
                               "p_serv_bz_korekcija_728", "p_pirk_bz_korekcija_728", "p_pirkg_bz_korekcija_728"}) {
        std::ifstream in(testing::update_folder() / "sql" / (std::string(script) + ".sql"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& batch : standin::cluster::split_batches(text.str())) run(c, batch);
    }
}

}  // namespace upgrade::journal_bridge
