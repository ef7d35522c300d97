#pragma once
// The state that the toolkit's routines share during one run: the connection `ss`, the login, the
// settings of the current step, the folders, the named result sets and open local tables with the
// current one, the console and dialogs, and the seams for the clock and unique ids. Routines take
// it explicitly; nothing is global.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/datetime.h"
#include "platform/db/result.h"
#include "platform/db/value.h"
#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"

namespace tk {

// Name comparison of aliases and settings: ASCII letter case ignored.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The environment of the run. The host application runs with the values that `set` establishes,
// except that its console output is on; `set` switches it off.
struct Environment {
    int lock_retry_seconds = 3;   // record and table locks retried this long
    bool overwrite_prompts = false;
    std::string date_format = "yyyy.mm.dd";
    bool century = true;
    bool leave_field_with_enter_only = true;
    bool command_echo = false;
    bool console = true;          // off: the program's own console lines are not shown
    bool deleted_hidden = true;   // rows of local tables marked deleted are not seen
    bool escape_interrupts = false;
    bool open_shared = true;
    bool exact = true;            // texts equal when they agree after trailing blanks are removed
    int decimals = 6;
    int clock_hours = 24;

    friend bool operator==(const Environment&, const Environment&) = default;
};

// An open named cursor: the rows of a query, or a local table opened under an alias.
struct Cursor {
    std::variant<db::ResultSet, dbf::Table> data;
    size_t recno = 0;   // current row (position in the visible rows)
    std::string tag;    // active index order of a local table (none are kept: always empty)

    bool is_table() const { return std::holds_alternative<dbf::Table>(data); }
    const db::ResultSet* rows() const { return std::get_if<db::ResultSet>(&data); }
    dbf::Table* table() { return std::get_if<dbf::Table>(&data); }
    const dbf::Table* table() const { return std::get_if<dbf::Table>(&data); }
};

// Told of every statement the session sends, with the values bound to its ?names, before it is
// sent. A routine that may leave out work when nothing it depends on can have changed since it last
// ran keeps one (see Session::watches).
class StatementWatch {
public:
    virtual ~StatementWatch() = default;
    virtual void sent(std::string_view statement, const db::Params& params) = 0;
    void sent(std::string_view statement) { sent(statement, {}); }
};

// The result code of a statement that was not sent because its unit of work had already failed:
// a failure, which the SQL check shows no dialog for (the unit's failure had its own).
inline constexpr int kNotSent = -2;

class Session {
public:
    Session(db::Connection* ss, ui::Console& console, ui::Dialogs& dialogs);

    // The connection handle; null when no connection is open.
    db::Connection* ss = nullptr;
    std::string system_user;
    // Settings values of the current step (the `para` row), by column name.
    std::map<std::string, db::Value, NameLess> para;
    std::filesystem::path workdir;     // the working folder (local tables, oxa.INI, generated scripts)
    std::filesystem::path update_dir;  // the update folder (sql/, tmp/, report/, shipped tables)
    std::filesystem::path fonts_dir;   // the workstation's fonts folder that shipped fonts go into; empty: none
    Environment env;

    ui::Console& console;
    ui::Dialogs& dialogs;

    // Seams: the workstation's clock and the unique-id source. Tests replace them.
    std::function<db::DateTime()> clock;
    std::function<std::string()> unique_id;

    // The batch list `sql` of the last script read by the script runner.
    std::vector<std::string> sql;

    // The watches told of every statement `sqlexec` sends, by the name of the routine that keeps
    // each. They live as long as the session: one run of the program.
    std::map<std::string, std::shared_ptr<StatementWatch>, NameLess> watches;

    // The unit of work in progress (tk::unit): how deep it is nested, and whether one of its
    // statements failed, after which nothing more is sent until it ends. A statement sent while
    // `tolerated` is positive may fail without ending it (a read whose failure the routine answers
    // itself).
    struct Unit {
        int depth = 0;
        bool failed = false;
        int tolerated = 0;
    } unit;

    // Set when a change of a local table of the working folder failed (its dialog was shown): the
    // host then leaves the step due, so that the next run makes the change.
    bool local_change_failed = false;

    // A seam for tests: called after each statement sent (as the kill test stops the program there).
    std::function<void()> after_statement;

    // A console line of the program, shown unless the environment has console output off.
    void say(std::string_view text);

    // --- Named cursors ---------------------------------------------------------------------------
    // Sends one statement through `ss` and reads its result sets: the first under `cursor`, further
    // ones under `cursor` + "1", "2" ... (each replacing a cursor of that name), and makes the first
    // one current. Gives the result code that `aa` reads (-1 without a connection; kNotSent, sending
    // nothing, inside a unit one of whose statements has failed).
    int sqlexec(std::string_view statement, const db::Params& params = {}, std::string_view cursor = "sqlresult");
    // The error text of the most recent failure (the driver's diagnostic text).
    const std::string& last_error() const { return last_error_; }

    bool is_open(std::string_view alias) const;
    Cursor* cursor(std::string_view alias);
    const Cursor* cursor(std::string_view alias) const;
    // The rows of a named result set; nullptr when none of that name is open (or it is a local table).
    const db::ResultSet* rows(std::string_view alias) const;
    // A column of the first row of a named result set; null when it is not open or has no row.
    db::Value first(std::string_view alias, std::string_view column) const;

    // Opens a cursor under an alias, replacing one of that name, and makes it current.
    Cursor& put(std::string alias, Cursor c);
    // Closes a cursor; the current one stays current unless it is the one closed.
    void close(std::string_view alias);
    // Closes every cursor and local table.
    void close_all();

    // The alias of the current cursor; empty when none is current.
    const std::string& current() const { return current_; }
    // Makes an open alias current (an empty alias: none). Gives false for an alias not open.
    bool select(std::string_view alias);
    std::vector<std::string> aliases() const;

    // The file of a local table of the working folder: "<name>.dbf", found whatever the letter case
    // on disk; the exact lower-case name when none exists.
    std::filesystem::path local_table_path(std::string_view name) const;

private:
    std::map<std::string, Cursor, NameLess> cursors_;
    std::string current_;
    std::string last_error_;
};

// The default unique-id source: "_" and nine upper-case letters or digits, different on every call
// of the same source, and random from run to run.
std::function<std::string()> make_unique_id_source();
// The workstation's local time.
db::DateTime workstation_now();

// Finds an entry of a folder whose name equals `name` ignoring ASCII letter case; the exact name wins.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder, std::string_view name);
// Resolves a relative path written with "\" or "/" under `base`, each part found whatever its
// letter case on disk. A part that is missing is kept as written, so the result then names no file.
std::filesystem::path resolve_under(const std::filesystem::path& base, std::string_view relative);

}  // namespace tk
