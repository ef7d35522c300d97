#pragma once
// Test bench of the migration steps: a fresh stand-in database, a working folder of its own holding
// the update's shipped local tables, and a session whose console and dialogs are recorded.
//
// Which state a run starts from:
//  - Bench() is the base schema with the demo firm, the state before the first step (1.12).
//  - Bench(Before{"V"}) is the state in which every registered step below V has run once, in
//    order, from the base schema: the chain as the host leaves it before step V. It is cloned from
//    a named template built once per cluster from the nearest checkpoint below V (the first step
//    of each major folder and every tenth step after it, each a template of its own), so a test
//    of step 6.40 runs at most ten steps before it, once per test run.
//  - A first run of step V (its "[first run]" transcript) starts from Bench(Before{"V"}).
//  - A second run of the steps of a folder (the "[second run]" transcripts) starts where the first
//    run of the whole folder left the database, each step run again in order: as the host does when
//    it is told to run the folder again (--from). check_folder() compares both.
// The working folder holds the shipped tables and the workstation's tables `user` (server and
// database names) and `system_p` (per-user screen settings): files an earlier step left in its
// working folder (backups, generated scripts) are not part of a template.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui.h"
#include "testing/standin_fixture.h"
#include "toolkit/session.h"
#include "upgrade/step/registry.h"
#include "upgrade/step/transcript.h"

namespace upgrade::testing {

// The update folder of the repository (update/).
std::filesystem::path update_folder();
// Lays every shipped local table of the update (update/<name>.dbf.txt) into `folder` as <name>.dbf,
// and those of its tmp\ folder (update/tmp/<name>.dbf.txt) as tmp/<name>.dbf.
void lay_shipped_tables(const std::filesystem::path& folder);
// Lays the workstation's own local tables `user` (server and database names) and `system_p`
// (screen settings) into `folder`, as every working folder of the host holds them.
void lay_workstation_tables(const std::filesystem::path& folder);

// Lays the workstation's own local tables `user` and `system_p` into `folder`, as every working
// folder of the host has them beside the shipped tables.
void lay_workstation_tables(const std::filesystem::path& folder);

// The database before step `version` (see above).
struct Before {
    std::string version;
};

class Bench {
public:
    Bench();  // the base schema with the demo firm
    explicit Bench(const Before& at);
    Bench(const std::string& template_name, const std::function<void(db::Connection&)>& build);
    // The state before step `at`, then `then` run on it: a template of its own, built once per
    // cluster, for a state that the registered chain before the step does not make (yet).
    Bench(const Before& at, const std::string& template_name, const std::function<void(db::Connection&)>& then);
    ~Bench();

    db::Connection& conn() { return db.conn(); }
    // Runs one step as the host does (dialog context = its version, the settings values as the
    // host read them at its start, see host_para) and gives the console lines it printed; dialogs
    // stay in rec. Questions take the answers queued in rec (rec.answer()).
    std::vector<std::string> run(std::string_view version);
    // The same, giving the step's transcript: console lines with its dialogs and notices as "## "
    // lines (see transcript.h).
    std::vector<std::string> run_transcript(std::string_view version);
    // The rows of a query as text, one line per row, cells joined by '|' with their
    // trailing blanks removed (null as "NULL").
    std::vector<std::string> rows(std::string_view sql);
    // The first cell of a query as text.
    std::string value(std::string_view sql);
    void exec(std::string_view sql);  // throws naming the error
    // The row versions of the rows of `table` that `where` (the server's own form) selects, in
    // order: a row an update wrote has a new one (its writing transaction and place), even when it
    // wrote the value the row held, and a row the update left alone keeps its own.
    std::string row_versions(std::string_view table, std::string_view where);

    testing_support::StandinDb db;
    ui::Recording rec;
    tk::Session s;
    // What the step last run left due (Step::left_due), nullopt when it finished.
    std::optional<std::string> left_due;
    std::filesystem::path workdir;
    // The settings row as the bench found it: what the host holds from its start and gives each
    // step before it runs.
    std::map<std::string, db::Value, tk::NameLess> host_para;

private:
    explicit Bench(const testing_support::StandinDb::Template& t);
    void tell_watches(std::string_view sql);
};

// Runs the registered steps from `from` up to, not including, `to` (version numbers as 531; a
// number past every version: all of them) on a database, as the host would, each question taking
// the answer of the step's first-run transcript.
void run_chain(db::Connection& conn, int from, int to);

// The template of the state before `version`: the base schema, or a chain from the nearest
// folder start below it.
testing_support::StandinDb::Template template_before(std::string_view version);

// Every registered step of a major version, in order: a first run of each from the state before
// the folder's first step, compared with its "[first run]" transcript, then a second run of each,
// compared with its "[second run]". Questions get the answers the transcript gives them (and so do
// the template builds, from the first run's). Reports each difference as a test failure naming
// the step.
void check_folder(int major);

// The lines of a run that add, drop or widen something (those the idioms print for a change to a
// column, index or key), in order: what a test of a step's second run expects to be none.
std::vector<std::string> change_lines(const std::vector<std::string>& lines);

}  // namespace upgrade::testing
