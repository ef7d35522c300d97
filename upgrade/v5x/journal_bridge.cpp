/*
 * Runs upgrade steps without the host and prepares a database so that journal postings can work on
 * it. The steps of one call share a session on the caller's connection, with a scratch folder, a
 * fixed clock and counted identifiers, so what one step leaves in the session reaches the next.
 * The later columns and scripts go straight to the connection, where the first refused statement
 * ends the work with an exception.
 */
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

void run(db::Connection& c, const std::string& sql) {
    // Zero counts as failure just as a negative result does; the message carries the statement
    // too, since callers send many in a loop.
    if (c.execute(sql) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
}

}  // namespace

// Runs steps on a template database, as the host runs them.
void run_steps(db::Connection& c, const std::vector<std::string>& versions) {
    ui::Recording rec;
    tk::Session s(&c, rec, rec);
    fs::path work = fs::temp_directory_path() / ("v5x_steps_" + std::to_string(getpid()));
    // The folder is named by process id alone, so a second call in the same process would
    // otherwise start with files left by a run that threw.
    fs::remove_all(work);
    fs::create_directories(work);
    testing::lay_shipped_tables(work);
    testing::lay_workstation_tables(work);
    s.workdir = work;
    s.update_dir = testing::update_folder();
    s.system_user = "tester";
    s.clock = [] { return db::DateTime{db::Date{2026, 1, 15}, 10, 30, 0, 0}; };
    // The counter lives in the closure and starts again with each call: 1 gives _K00000001 and 12
    // gives _K00000012, ten characters that fill a char(10) column.
    s.unique_id = [n = 0]() mutable {
        std::string digits = std::to_string(++n);
        return "_K" + std::string(8 - digits.size(), '0') + digits;
    };
    for (const std::string& v : versions) {
        rec.set_context(v);
        Step step(s, v);
        find_step(v)->run(step);
    }
    // The session lets go of its open tables before their folder is deleted.
    s.close_all();
    fs::remove_all(work);
}

// The state before a journal step: the chain as the host leaves it.
testing::Bench before(const std::string& version) { return testing::Bench(testing::Before{version}); }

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
    // These two columns may already be there, depending on the steps run before, so they are
    // probed first; the ones above are not, and a second call on the same database throws there.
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
