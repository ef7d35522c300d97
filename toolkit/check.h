#pragma once
// The SQL check `aa`, the cursor helpers `use0` / `use1` and the four dialogs of the system.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk {

// The text of the SQL error dialog before the server's message (five blanks after the colon).
inline constexpr std::string_view kSqlErrorLead = "Įvyko SQL klaida:     ";

// The check every statement's result code goes through: false when the code is positive; otherwise
// shows the SQL error dialog with the driver's error text, waits until it is closed, and gives true.
bool aa(Session& s, int result_code);
// `aa` for a statement that carries a secret (a password) among its values: the dialog shows the
// server's text with every occurrence of the secret replaced by "***".
bool aa(Session& s, int result_code, std::string_view secret);
// The same for several secrets (a new and an old password), each masked wherever it stands.
bool aa(Session& s, int result_code, const std::vector<std::string>& secrets);

// Sends a statement, reads its result sets into `cursor` (see Session::sqlexec) and checks it with
// `aa`. Gives true when the statement failed, as `aa` does.
bool exec(Session& s, std::string_view statement, const db::Params& params = {},
          std::string_view cursor = "sqlresult");

// Sends `statement` once for each of `values`, bound as its parameter `name` (its other parameters
// from `params`), each checked as if sent on its own: the statements go to the server many to a
// batch, and the statements of a batch that fails are sent again one at a time through `exec`, so
// that each failing one shows its own dialog and the others are made. Only for a statement that
// leaves the same state when it runs twice (a recompute from the beginning), as one of a failed
// batch may have run before the failure. `cursor` is closed again.
void exec_each(Session& s, std::string_view statement, std::string_view name, const std::vector<db::Value>& values,
               const db::Params& params = {}, std::string_view cursor = "sqlresult");

// How exec_each sends its statements, beyond the plain form above.
struct EachOptions {
    db::Params params = {};
    std::string_view cursor = "sqlresult";
    // All or nothing, for statements that are one unit (inside a transaction): the first batch that
    // fails shows its dialog, with the server's text for the statement of it that failed, and no
    // statement is sent after it. exec_each then gives true.
    bool stop_at_failure = false;
    // Called with the range [from, to) of `values` before their batch is sent (a progress line).
    std::function<void(size_t from, size_t to)> before_batch = {};
};
// Gives true when a statement failed (after its dialog).
bool exec_each(Session& s, std::string_view statement, std::string_view name, const std::vector<db::Value>& values,
               const EachOptions& o);

// One row of update_rows: its key and the new values of the columns, in their order.
struct KeyedRow {
    db::Value key;
    std::vector<db::Value> values;
};
// Writes new values into many rows of one table, each row named by its key, as one UPDATE a row
// would, in statements of at most `per_statement` rows each, so that a large table costs a few
// round trips. A statement that fails is sent again row by row through `aa`: only a row that fails
// shows the SQL error dialog, the others are written. Gives the number of rows that failed.
// `table`, `key` and `columns` are identifiers of the caller's own, quoted here.
size_t update_rows(Session& s, std::string_view table, std::string_view key, const std::vector<std::string>& columns,
                   const std::vector<KeyedRow>& rows, size_t per_statement = 200);

// Closes a result set or local table when it is open; the current one stays current (none when it
// was the one closed).
void use0(Session& s, std::string_view name);

struct Use1 {
    bool buvo = false;  // the table or result set was open already
    std::string tag;    // its active index order; empty when just opened
};
// Makes the table or result set of that name current, opening the local table of that name from
// the working folder under an alias equal to its name when none is open. Throws dbf::Error naming
// the file when the table is missing or broken (the caller would otherwise read another table).
Use1 use1(Session& s, std::string_view name);

// Reads the settings row `para` into s.para (emptied first) through `cursor`, which is closed again.
// A failure shows the SQL error dialog and leaves s.para empty.
void read_para(Session& s, std::string_view cursor);

bool sqlklaida(Session& s, std::string_view text);
bool taip(Session& s, std::string_view text);
bool taipb(Session& s, std::string_view text);
bool taipne(Session& s, std::string_view text, int mode = 0);

}  // namespace tk
