#pragma once
// T-SQL to PostgreSQL translation for the stand-in. A batch is tokenized in one pass, split into
// statements and each one rewritten; what the batch runner has to do itself (control flow, variables,
// transactions, procedure calls) comes back as statement kinds rather than as SQL text.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A construct the stand-in does not know. The text names the construct.
class Unsupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr char kArgOpen = '\x01', kArgKey = '\x02', kArgText = '\x03', kArgClose = '\x04';
// Follows every '?' marker of the translated text: the runner writes there the cast of the value it
// binds (a number, a date or a time), so that the server knows the marker's type whether the
// statement runs directly or prepared, and a prepared one can be kept.
constexpr char kMarkerType = '\x05';

struct Statement {
    enum class Kind {
        Sql,       // run `sql` (rows, when it gives any, become a result set)
        Exec,      // procedure call: `proc` is the routine, `sql` its argument list "(...)"
        If,        // `sql` yields one row with 1 or 0; `body` runs on 1 (on 0 when `negate`), else `alt`
        Block,     // BEGIN .. END: `body` in order
        Declare,   // `targets` are the variables, `types` their PostgreSQL types
        Assign,    // `sql` yields the values of `targets`; `keep_when_empty`: SELECT @v = .. keeps old values
        Begin, Commit, Rollback,
        Attempt,   // `sql` yields one row with true when it made what `body` makes; on false `body` runs
        Return,    // ends the batch successfully
        Raise,     // ends the batch with `sql` as the error text
        NoOp,      // SET NOCOUNT and the like
        QuotedIdentifier,  // SET QUOTED_IDENTIFIER: `negate` for OFF; the session keeps it for its next batches
    };
    Kind kind = Kind::Sql;
    // PostgreSQL text with positional '?' markers; `params` names them in order: a batch parameter
    // (`?name` in the T-SQL), a batch variable ("@v") or a text of the statement itself bound as a
    // value ("'" and the text: a password, which is kept out of the server's statement text). An argument of a call of one of the
    // database's own routines stands as kArgOpen routine kArgKey key kArgText text kArgClose (the
    // key is the position from 0, or '=' and the parameter's name), so that the runner converts it
    // to the type of that parameter, as SQL Server converts the arguments of a call.
    std::string sql;
    std::vector<std::string> params;
    std::string proc;
    // INSERT without a column list: SQL Server leaves the identity column out of the values, so the
    // runner adds the list of the other columns at `insert_at` when `insert_table` has one.
    std::string insert_table;
    size_t insert_at = 0;
    bool quiet = false;             // Sql run for its effect: rows it gives are no result set of the batch
    bool changes_routines = false;  // may create, replace or drop a routine
    bool negate = false;
    bool keep_when_empty = false;
    std::vector<std::string> targets;
    std::vector<std::string> types;
    std::vector<Statement> body, alt;
    // An ALTER COLUMN: the literals of table, column, type, collation, NOT NULL and declared type,
    // by which a run of them on one table is made at once (see translate()).
    std::vector<std::string> column_change;
};

// Translates one batch (no GO lines) read under the session's QUOTED_IDENTIFIER setting. Throws
// Unsupported naming what it cannot translate. A run of ALTER COLUMN statements of one table (of
// distinct columns) becomes an Attempt that changes them in one statement, so that the table is
// rewritten once; where that fails, they run one by one.
std::vector<Statement> translate(std::string_view tsql, bool quoted_identifier = true);

// The PostgreSQL name of an identifier as the stand-in stores it: ASCII letters in lower case, and
// names over PostgreSQL's 63 bytes shortened to a stable internal form (the catalogue views show the
// full name).
std::string pg_name(std::string_view name);

}  // namespace standin
