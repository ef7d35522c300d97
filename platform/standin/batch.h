#pragma once
// Running a T-SQL batch on the stand-in: the batch is tokenized, split into statements and each is
// rewritten into PostgreSQL form, then sent one at a time (so that each commits on its own, as on
// SQL Server). Control flow of the batch (IF [NOT] EXISTS, DECLARE/SET/SELECT @v) is run here.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/result.h"
#include "platform/db/value.h"

namespace standin {

// What the stand-in needs of the connection underneath: run one PostgreSQL statement.
class Backend {
public:
    virtual ~Backend() = default;
    // Runs one statement whose parameters are '?' markers bound to `args` in order. Appends the
    // result set (when the statement returns rows) to *out when out is not null. Gives false with
    // *error set to the driver's diagnostic text on failure.
    virtual bool run(const std::string& sql, const std::vector<db::Value>& args, std::vector<db::ResultSet>* out,
                     std::string* error) = 0;
    enum class Tx { Begin, Commit, Rollback };
    virtual bool transaction(Tx op, std::string* error) = 0;

    // What a call of one of the database's own routines needs of it, kept per connection by the
    // runner and read again after a statement that may create, replace or drop a routine.
    struct Routine {
        char kind = 0;        // 'p' a procedure, 'f' a function
        bool single = false;  // the only routine of its name: its arguments convert to its parameters
        std::map<std::string, std::string> conversion;  // by position ("0", "1" ..) and by "=name"
    };
    std::map<std::string, Routine> routines;
    // SET QUOTED_IDENTIFIER of the session: off, "..." is a string in the batches that follow.
    bool quoted_identifier = true;
};

struct BatchOutcome {
    bool ok = true;
    std::string error;  // the first failure's text; the batch stops there
    int result_sets = 0;
};

// Translates and runs one batch (no GO lines) whose parameters are `?name` markers.
BatchOutcome run_batch(Backend& backend, std::string_view tsql, const db::Params& params,
                       std::vector<db::ResultSet>* out);

}  // namespace standin
