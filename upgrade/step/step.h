#pragma once
// One migration step while it runs: its banner, its preamble and the guarded-change idioms that
// every step is written in. Each idiom asks its probe, prints its console line once the guard
// passes (so the line stands also when the statement then fails) and sends its statements through
// the SQL check `aa`: a failure shows the SQL error dialog and the step goes on.
//
// Identifiers (table, column, constraint and index names) are checked and bracket-quoted by
// db::quote_ident; values are bound. Column types, default values and CREATE TABLE texts are the
// step's own T-SQL constants, never text from outside.
//
// Every idiom gives true when its guard passed (the change was attempted), so a step can tie a
// further change to it: `if (s.add_column(...)) s.add_index(...)`.
//
// Every idiom takes, as its last argument, an options struct whose first member is `line`: the
// console line it prints (see Line). Options are written as designated initializers in the order
// the struct declares them: `{.line = Line::none(), .table_test = false}`.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/check.h"
#include "toolkit/session.h"

namespace upgrade {

// The console line of an idiom: its usual line, none, the step's own text, or one of the shapes
// the idioms' lines take with another lead text.
class Line {
public:
    Line() = default;  // the idiom's usual line (none for the idioms that usually print none)
    Line(std::string own) : kind_(Kind::Own), text_(std::move(own)) {}  // NOLINT: the step's own text
    Line(const char* own) : Line(std::string(own)) {}                   // NOLINT
    static Line none() { return Line(Kind::None, {}); }
    // lead + the changed object's name, e.g. "trinamas laukas " + column.
    static Line name(std::string_view lead) { return Line(Kind::Name, std::string(lead)); }
    // lead + name + " , lentelei:" + table, e.g. "Pridedamas PK indeksas " + column + ...
    static Line on_table(std::string_view lead) { return Line(Kind::OnTable, std::string(lead)); }

    // The text to print for an idiom whose usual line is `usual`; nullopt for none. `usual` is
    // itself a Line of the shapes above (Line::none() for idioms that print nothing by default).
    std::optional<std::string> text(const Line& usual, std::string_view name, std::string_view table) const;

private:
    enum class Kind { Usual, None, Own, Name, OnTable };
    Line(Kind k, std::string t) : kind_(k), text_(std::move(t)) {}
    Kind kind_ = Kind::Usual;
    std::string text_;
};

// The other forms some steps print (the usual ones are the idioms' own).
namespace lines {
extern const Line kPirminisRaktas;    // "Pridedamas pirminis raktas:" + column
extern const Line kPirminisIndeksas;  // "Pridedamas pirminis indeksas " + column + " , lentelei:" + table
extern const Line kPkIndeksas;        // "Pridedamas PK indeksas " + column + " , lentelei:" + table
extern const Line kIndelsas;          // "Pridedamas indelsas " + column + " , lentelei:" + table
extern const Line kTrinamasLaukas;    // "trinamas laukas " + column
extern const Line kPridedamaTeise;    // "Pridedama teisė:" + title
extern const Line kTrinamasIndeksas;  // "Trinamas indeksas " + name + " , lentelei:" + table
extern const Line kTrinamasPk;        // "Trinamas PK indeksas " + name + " , lentelei:" + table
}  // namespace lines

enum Nullability { Null, NotNull };

// One row of a column table: name, type (without collation: the idioms add it to character
// types that carry none), nullability and default (T-SQL, e.g. "0", "' '", "(getdate())"; empty
// for none).
struct ColumnDef {
    std::string_view name;
    std::string_view type;
    Nullability null = Null;
    std::string_view default_value = {};
};

struct ColumnOptions {
    Line line;                // usual: "Pridedamas laukas " + column + " , lentelei:" + table
    bool table_test = true;   // guard also on the table existing (without it a missing table fails visibly)
    bool fill_nulls = true;   // set the column to `fill` (the default when not given) where it is null
    std::optional<std::string> fill;
    // In the run that adds the column, also the index named like it (its usual line): the column,
    // its fill and the index one unit, so that a run killed in between adds them all next time.
    bool index = false;
    // In the run that adds the column, the writes that depend on it (a fill by a rule of the step's
    // own, a conversion of the rows there are), after the addition, its fill and its index, all one
    // unit; not run when a statement of the unit failed.
    std::function<void()> then;
};

struct TableOptions {
    Line line;                 // usual: none
    bool audit = false;        // append <prefix>_rdata, _idata (datetime), _ivede, _koregavo (char(10))
    std::optional<std::string> prefix;  // of the audit columns; default: the first column's name up to its first '_'
};

struct KeyOptions {
    Line line;  // usual: none for a primary key, "Pridedamas indeksas " + ... for an index
    bool table_test = true;
    std::optional<std::string> name;  // constraint or index name, when not named like the column
};

struct ForeignKeyOptions {
    Line line;  // usual: "Pridedamas FK_key " + name + " , lentelei:" + table
    bool table_test = true;
    bool on_update_cascade = false;
    std::optional<std::string> name;  // when not FK_<table>_<referenced table>_<column>
};

struct CounterOptions {
    Line line;  // usual: "pridedama lentelei NRAKTAI reiksmė: " + key
    long long start = 0;
};

// The probe that tells a width or scale change is due.
enum class WidthProbe {
    Width,  // lauko_plotis: precision of numbers, length of texts
    Chars,  // plotis_c: CHARACTER_MAXIMUM_LENGTH
    Scale,  // plotis_n2: NUMERIC_SCALE
};

struct WidthOptions {
    Line line;  // usual: "Prapleciamas laukas " + column + " , lentelei:" + table
    WidthProbe probe = WidthProbe::Width;
    // Drop the default named by `df` first and add this value again after, under the name of the one
    // dropped or, when the column had none, under the column's own name.
    std::optional<std::string> default_again;
    // Alter only a column that exists and is narrower than the target (of a smaller scale, for the
    // scale probe): a missing column or a wider one is left as it is, never narrowed.
    bool widen_only = false;
    // The console line after the default is dropped instead of before.
    bool line_after_default_drop = false;
    // Indexes of the table dropped before the alteration (after the default), each when `indeksas`
    // finds it: those a server refuses to keep on a column whose type changes.
    std::vector<std::string> drop_indexes = {};
};

struct DropColumnOptions {
    Line line;  // usual: "Trinamas laukas " + column + " , lentelei:" + table
    bool drop_default = true;  // its default constraint, when `df` names one
    bool drop_index = true;    // the index named like the column, when there is one
    std::optional<std::string> constraint;  // a constraint of this name, when `fk` finds it (after the index)
    // A foreign key of this name, when `forenkey1` finds it: dropped after the default and before the
    // index, with its line "Trinamas FK_key " + name + " , lentelei:" + table.
    std::optional<std::string> foreign_key = {};
};

struct RenameOptions {
    Line line;  // usual: none
    // A constraint of this name, when `fk` finds it, dropped from the table before the rename (a
    // default that a server of that age named when it added the column).
    std::optional<std::string> constraint = {};
};

// The probe that finds an object to drop by its name, and so how it is dropped.
enum class Found {
    Constraint,  // forenkey1: a key or check constraint of that name; ALTER TABLE .. DROP CONSTRAINT
    Object,      // fk: any object of that name; ALTER TABLE .. DROP CONSTRAINT
    Index,       // indeksas on the table; DROP INDEX table.name
    PrimaryKey,  // indeksaspk on the table; ALTER TABLE .. DROP CONSTRAINT
};

struct DropOptions {
    Line line;  // usual: "Trinamas FK_key " + name + " , lentelei:" + table
};

struct RegisterOptions {
    Line line;  // usual: none (rights: lines::kPridedamaTeise prints "Pridedama teisė:" + title)
};

struct TriggerOptions {
    Line line;  // usual: "perkuriami pakeitimu istorijos trigeriai"
};

// The banner line of a version: the form of its period, with the release date (yyyy.mm.dd) from
// version 1.52 on; nullopt for the versions that print none. Throws std::logic_error for a
// version that is not "M.mm", for a date where the form has none or for a missing one.
std::optional<std::string> banner_text(std::string_view version, std::string_view release_date = {});

// The preamble kinds, in the order a step runs them.
enum class Preamble {
    CloseLocalTables,
    ReadSettings,
    ReadSettingsAgain,
    NullPriceFix,
    UsedJournalNumbers,         // every bz_nr of the old journal
    UsedJournalNumbersNumeric,  // only the numeric ones
    ServiceItemsOutOfFifo,          // through the SQL check
    ServiceItemsOutOfFifoUnchecked, // failure ignored, no dialog
    JournalCounterReset,
};
// The preamble kinds of a version, in order.
std::vector<Preamble> preamble_of(std::string_view version);

class Step {
public:
    Step(tk::Session& session, std::string version);

    tk::Session& session() { return s_; }
    operator tk::Session&() { return s_; }  // NOLINT: toolkit routines take the session
    const std::string& version() const { return version_; }

    // --- Start -----------------------------------------------------------------------------------
    // The start of every step: its banner (banner_text of its version and release date), then the
    // preamble kinds of its version (preamble_of) in order.
    void begin(std::string_view release_date = {});
    // The banner alone.
    void banner(std::string_view release_date = {});

    // --- Console -------------------------------------------------------------------------------
    void say(std::string_view line);
    // The progress line of a loop: rows at column 0, the current row at 15 and, with `clock`, the
    // workstation's date and time at 35.
    void progress(long long rows, long long current, bool clock = false);
    // A progress line of the step's own columns.
    void progress(const std::vector<ui::ProgressField>& fields);
    void end_progress();

    // Runs the body of the step of `version` whole, its banner and preamble included, as a step of
    // that version in this session: for a step that ends by running another (4.31 runs 4.32).
    // The host still records each step once, by its own run.
    void run_step(std::string_view version, void (*body)(Step&));

    // --- Preamble kinds, for the steps that run one in their body ---------------------------------
    // Closes every local table, file and result set that is open.
    void close_local_tables();
    // Reads the one row of `para` into the settings values, every field under its column name.
    void read_settings();
    // `kaina_null` with the settings values.
    void null_price_fix();
    // Deletes from the free-number pool `bz_nr` the numbers the old journal uses (only its
    // numeric ones with `numeric_only`).
    void delete_used_journal_numbers(bool numeric_only);
    // Deletes the FIFO rows of service items; `checked` false: a failure is ignored without a dialog.
    void delete_service_items_from_fifo(bool checked);
    // Sets the journal counter `nraktai` "bz_nr" to the largest journal number of the old journal
    // that is written in digits alone (surrounding blanks aside), or to 0 when it holds none.
    void reset_journal_counter();

    // --- Statements --------------------------------------------------------------------------
    // Sends a statement through `aa`; true when it failed (after the dialog).
    bool exec(std::string_view sql, const db::Params& params = {});
    // Sends a statement without the SQL check: a failure shows nothing. True when it failed.
    bool exec_unchecked(std::string_view sql, const db::Params& params = {});
    // As exec, for a statement that carries a secret (a password) among its bound values: its
    // dialog shows the server's text with the secret masked.
    bool exec_with_secret(std::string_view sql, const db::Params& params, std::string_view secret);
    // The same for a statement that carries several (a new password and the old one it replaces).
    bool exec_with_secrets(std::string_view sql, const db::Params& params, const std::vector<std::string>& secrets);
    // Inserts one row through `aa`: the names of `row` are its columns, their values bound; true
    // when it failed.
    bool insert(std::string_view table, const db::Params& row);
    // The rows of a query (none when it failed, after the dialog).
    db::ResultSet query(std::string_view sql, const db::Params& params = {});
    // The first column of the first row of a query (null when it failed or gave no row).
    db::Value scalar(std::string_view sql, const db::Params& params = {});
    // A row count query's answer; 0 when it failed.
    long long count(std::string_view sql, const db::Params& params = {});

    // --- Units ---------------------------------------------------------------------------------
    // Runs `body`, a guarded change with the writes that depend on it (its fill, seed rows, grants),
    // as one transaction: afterwards all of it is in the database or none of it, so a run killed
    // in between and run again does the whole change. The first statement of the body that fails
    // shows its dialog and ends the unit: the body's later statements are not sent (the idioms
    // then do nothing and print nothing; toolkit routines send nothing) and what it sent is rolled
    // back. A unit inside a unit is part of the outer one. Gives true when committed (tk::unit).
    bool unit(const std::function<void()>& body);
    // True inside a unit whose statement failed: the rest of it sends nothing.
    bool unit_failed() const { return s_.unit.failed; }
    // The outcome of a toolkit routine called inside a unit (its failure's dialog already shown): a
    // failure ends the unit as a failed statement of the step's own does. Gives `failed`. (A
    // routine's failing statement ends the unit by itself; this is for a routine that answers
    // failure without one.)
    bool routine_failed(bool failed);

    // --- Guarded changes ---------------------------------------------------------------------
    // Adds a column unless `laukas` finds it: "<type> [COLLATE Lithuanian_CI_AS] NULL [DEFAULT d]",
    // then fills the nulls. `default_value` is T-SQL ("0.000", "' '"); empty for none.
    bool add_column(std::string_view table, std::string_view column, std::string_view type,
                    std::string_view default_value, const ColumnOptions& o = {});
    bool add_column(std::string_view table, const ColumnDef& c, const ColumnOptions& o = {});
    // A run of column additions to one table, in the order of the table, each guarded and printed
    // as add_column; gives how many were added.
    int add_columns(std::string_view table, const std::vector<ColumnDef>& columns, const ColumnOptions& o = {});
    // Creates a table unless `lentele` finds it.
    bool create_table(std::string_view table, std::string_view create_statement, const TableOptions& o = {});
    // Creates a table from its column table unless `lentele` finds it, on the PRIMARY file group.
    bool create_table(std::string_view table, const std::vector<ColumnDef>& columns, const TableOptions& o = {});
    // A clustered primary key named like the column, on the PRIMARY file group, unless `indeksaspk`
    // finds one of that name on the table.
    bool add_primary_key(std::string_view table, std::string_view column, const KeyOptions& o = {});
    // A non-unique, non-clustered index named like the column, on the PRIMARY file group, unless
    // `indeksas` finds one of that name on the table.
    bool add_index(std::string_view table, std::string_view column, const KeyOptions& o = {});
    // FK_<table>_<ref_table>_<column> unless `forenkey` says the column already references it.
    bool add_foreign_key(std::string_view table, std::string_view column, std::string_view ref_table,
                         std::string_view ref_column, const ForeignKeyOptions& o = {});
    // A counter row of `nraktai` unless one has that key.
    bool add_counter(std::string_view key, const CounterOptions& o = {});
    // Alters the column to `type` when the probe's answer differs from `target` (an inequality, so
    // a wider column is narrowed too, unless `.widen_only`). A probe answering null (a kind of column
    // the probe does not measure) is no difference. `type` is the whole T-SQL column type, collation
    // and nullability included.
    bool change_width(std::string_view table, std::string_view column, long long target, std::string_view type,
                      const WidthOptions& o = {});
    // A run of width changes of one table to one type, as change_width column by column in the order
    // given, with its console lines. The columns due are altered in one batch, a single rewrite of
    // the table, as one unit; where that fails (or the options drop defaults or indexes, or a unit
    // is already open), each column is then changed on its own, its failure with its own dialog.
    // Gives how many were changed.
    int change_widths(std::string_view table, const std::vector<std::string_view>& columns, long long target,
                      std::string_view type, const WidthOptions& o = {});
    // Drops a column that `laukas` finds: its default constraint, its index, the named constraint, then
    // the column.
    bool drop_column(std::string_view table, std::string_view column, const DropColumnOptions& o = {});
    // Gives a column that `laukas` finds the name `new_name` (sp_rename), its values and its default
    // kept; the constraint of the options is dropped first, the two one unit.
    bool rename_column(std::string_view table, std::string_view column, std::string_view new_name,
                       const RenameOptions& o = {});
    // Drops a constraint or index that the probe finds by name.
    bool drop_by_name(std::string_view table, std::string_view name, Found probe = Found::Constraint,
                      const DropOptions& o = {});
    // Registers a right unless `teisiu_formos` has its id; an empty `group` leaves `teif_tgr_id`
    // unset (null), for a right that stands in no group.
    bool register_right(std::string_view id, std::string_view title, std::string_view group,
                        const RegisterOptions& o = {});
    // Registers a group of rights unless `teigrupes` has its id (`parent` empty for a top group).
    bool register_group(std::string_view id, std::string_view title, std::string_view parent,
                        const RegisterOptions& o = {});
    // Regenerates the change-history trigger of every watched table.
    void rebuild_history_triggers(const TriggerOptions& o = {});
    // Runs a script file and prints the runner's result; true on success.
    bool run_script(std::string_view path);
    // --- Completion ------------------------------------------------------------------------------
    // The step could not finish its work this time: the host does not record it as run, so that
    // its next run does what remains. `reason` is what the host says of it (the first one given).
    void leave_due(std::string reason);
    const std::optional<std::string>& left_due() const { return due_; }

    // True when the installation code `para_82` of the settings values equals `code` (exact).
    bool installation_is(std::string_view code) const;
    // A field of the settings values the step read (null when the row has no such field).
    db::Value setting(std::string_view name) const;
    // A setting of the installation that the code holds no value for (a password a step writes):
    // `key` of `section` ("[ATNAUJINIMAS]") in oxa.INI of the working folder; empty when the file,
    // the section or the key is missing. The caller never prints it.
    std::string installation_setting(std::string_view section, std::string_view key);

private:
    bool add_column_and_index(std::string_view table, const ColumnDef& c, const ColumnOptions& o);
    void print(const Line& chosen, const Line& usual, std::string_view name, std::string_view table);
    tk::Session& s_;
    std::string version_;
    std::optional<std::string> due_;
};

// "<prefix><name> , lentelei:<table>", the shape of most idioms' lines.
std::string on_table(std::string_view prefix, std::string_view name, std::string_view table);

// A column's type with the collation of the database added where it is a character type that
// carries none.
std::string collated(std::string_view type);

// The T-SQL condition that `value` would change what `column` holds, nulls included (a null
// written over a value, a value over a null): added to an update, it leaves alone the rows that
// hold their value already. Both are expressions of the caller's own. Character comparisons ignore
// case and trailing blanks, so a text value that may differ from the column in letter case alone
// needs a test of its own.
std::string differs(std::string_view column, std::string_view value);

}  // namespace upgrade
