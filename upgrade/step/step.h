#pragma once
// One migration step while it runs: its banner, its preamble and the guarded-change idioms that
// every step is written in. Each idiom asks its probe, prints its own console line once the guard
// passes (so the line stands also when the statement then fails) and sends its statements through
// the SQL check `aa`: a failure shows the SQL error dialog and the step goes on.
//
// Identifiers (table, column, constraint and index names) are checked and bracket-quoted by
// db::quote_ident; values are bound. Column types, default values and CREATE TABLE texts are the
// step's own T-SQL constants, never text from outside.
//
// Every idiom gives true when its guard passed (the change was attempted), so a step can tie a
// further change to it: `if (s.add_column(...)) s.add_index(...)`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/session.h"

namespace upgrade {

// Which console line a primary key prints.
enum PkLine {
    Silent,            // none (most steps)
    PirminisRaktas,    // "Pridedamas pirminis raktas:" + column
    PirminisIndeksas,  // "Pridedamas pirminis indeksas " + column + " , lentelei:" + table
    PkIndeksas,        // "Pridedamas PK indeksas " + column + " , lentelei:" + table
};

// Which console line an index prints.
enum IndexLine {
    Indeksas,   // "Pridedamas indeksas " + column + " , lentelei:" + table
    Indelsas,   // "Pridedamas indelsas " + ... as some steps print it
    NoIndexLine,
};

struct ColumnOptions {
    bool table_test = true;   // guard also on the table existing (without it a missing table fails visibly)
    bool fill_nulls = true;   // set the column to `fill` (the default when not given) where it is null
    std::optional<std::string> fill;
    bool not_null = false;    // NOT NULL in place of NULL
    std::optional<std::string> line;  // a line of the step's own in place of the idiom's
};

struct KeyOptions {
    bool table_test = true;
    std::optional<std::string> name;  // constraint or index name, when not named like the column
};

struct ForeignKeyOptions {
    bool table_test = true;
    bool on_update_cascade = false;
    std::optional<std::string> name;  // when not FK_<table>_<referenced table>_<column>
};

// The probe that tells a width or scale change is due.
enum class WidthProbe {
    Width,  // lauko_plotis: precision of numbers, length of texts
    Chars,  // plotis_c: CHARACTER_MAXIMUM_LENGTH
    Scale,  // plotis_n2: NUMERIC_SCALE
};

struct WidthOptions {
    WidthProbe probe = WidthProbe::Width;
    std::optional<std::string> line;      // a line of the step's own
    std::optional<std::string> default_again;  // drop the default named by `df` first, add this value again after
};

enum ColumnDropLine {
    TrinamasLaukas,       // "Trinamas laukas " + column + " , lentelei:" + table
    TrinamasLaukasShort,  // "trinamas laukas " + column
};

struct DropColumnOptions {
    ColumnDropLine line = TrinamasLaukas;
    bool drop_default = true;  // its default constraint, when `df` names one
    bool drop_index = true;    // the index named like the column, when there is one
};

// The probe that finds an object to drop by its name, and so how it is dropped.
enum class Found {
    Constraint,  // forenkey1: a key or check constraint of that name; ALTER TABLE .. DROP CONSTRAINT
    Object,      // fk: any object of that name; ALTER TABLE .. DROP CONSTRAINT
    Index,       // indeksas on the table; DROP INDEX table.name
    PrimaryKey,  // indeksaspk on the table; ALTER TABLE .. DROP CONSTRAINT
};

class Step {
public:
    Step(tk::Session& session, std::string version);

    tk::Session& session() { return s_; }
    operator tk::Session&() { return s_; }  // NOLINT: toolkit routines take the session
    const std::string& version() const { return version_; }

    // --- Console -------------------------------------------------------------------------------
    void say(std::string_view line);
    void banner(std::string_view text) { say(text); }
    // The progress line of a loop: rows at column 0, the current row at 15 and, with `clock`, the
    // workstation's date and time at 35.
    void progress(long long rows, long long current, bool clock = false);
    void end_progress();

    // --- Preamble --------------------------------------------------------------------------------
    // Closes every local table, file and result set that is open.
    void close_local_tables();
    // Reads the one row of `para` into the settings values, every field under its column name.
    void read_settings();

    // --- Statements --------------------------------------------------------------------------
    // Sends a statement through `aa`; true when it failed (after the dialog).
    bool exec(std::string_view sql, const db::Params& params = {});
    // The rows of a query (none when it failed, after the dialog).
    db::ResultSet query(std::string_view sql, const db::Params& params = {});
    // The first column of the first row of a query (null when it failed or gave no row).
    db::Value scalar(std::string_view sql, const db::Params& params = {});
    // A row count query's answer; 0 when it failed.
    long long count(std::string_view sql, const db::Params& params = {});

    // --- Guarded changes ---------------------------------------------------------------------
    // Adds a column unless `laukas` finds it: "<type> [COLLATE Lithuanian_CI_AS] NULL [DEFAULT d]",
    // then fills the nulls. `default_value` is T-SQL ("0.000", "' '"); empty for none.
    bool add_column(std::string_view table, std::string_view column, std::string_view type,
                    std::string_view default_value, const ColumnOptions& o = {});
    // Creates a table unless `lentele` finds it; no console line.
    bool create_table(std::string_view table, std::string_view create_statement);
    // A clustered primary key named like the column, on the PRIMARY file group, unless `indeksaspk`
    // finds one of that name on the table.
    bool add_primary_key(std::string_view table, std::string_view column, PkLine line = Silent,
                         const KeyOptions& o = {});
    // A non-unique, non-clustered index named like the column, on the PRIMARY file group, unless
    // `indeksas` finds one of that name on the table.
    bool add_index(std::string_view table, std::string_view column, IndexLine line = Indeksas,
                   const KeyOptions& o = {});
    // FK_<table>_<ref_table>_<column> unless `forenkey` says the column already references it.
    bool add_foreign_key(std::string_view table, std::string_view column, std::string_view ref_table,
                         std::string_view ref_column, const ForeignKeyOptions& o = {});
    // A counter row of `nraktai` unless one has that key; the idiom's line unless `line` is false.
    bool add_counter(std::string_view key, long long start = 0, bool line = true);
    // Alters the column to `type` when the probe's answer differs from `target` (an inequality, so
    // a wider column is narrowed too). `type` is the whole T-SQL column type, collation and
    // nullability included.
    bool change_width(std::string_view table, std::string_view column, long long target, std::string_view type,
                      const WidthOptions& o = {});
    // Drops a column that `laukas` finds: its default constraint, its index, then the column.
    bool drop_column(std::string_view table, std::string_view column, const DropColumnOptions& o = {});
    // Drops a constraint or index that the probe finds by name; the line defaults to
    // "Trinamas FK_key " + name + " , lentelei:" + table.
    bool drop_by_name(std::string_view table, std::string_view name, Found probe = Found::Constraint,
                      std::optional<std::string> line = std::nullopt);
    // Registers a right unless `teisiu_formos` has its id; with `line`, "Pridedama teisė:" + title.
    bool register_right(std::string_view id, std::string_view title, std::string_view group, bool line = false);
    // Registers a group of rights unless `teigrupes` has its id (`parent` empty for a top group).
    bool register_group(std::string_view id, std::string_view title, std::string_view parent);
    // Runs a script file and prints the runner's result; true on success.
    bool run_script(std::string_view path);
    // True when the installation code `para_82` of the settings values equals `code` (exact).
    bool installation_is(std::string_view code) const;

private:
    tk::Session& s_;
    std::string version_;
};

// "<prefix><name> , lentelei:<table>", the shape of most idioms' lines.
std::string on_table(std::string_view prefix, std::string_view name, std::string_view table);

}  // namespace upgrade
