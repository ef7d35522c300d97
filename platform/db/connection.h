#pragma once
// The connection handle `ss`: one ODBC connection to SQL Server, or to the stand-in through the
// same driver manager. Statements are T-SQL texts with parameters bound by name (`?name`); values
// from outside never enter the text.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/result.h"
#include "platform/db/value.h"

namespace db {

// A connection that could not be opened, or a misuse of the layer. The text never holds a password.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The connection to the server ended (dropped, the server stopped, the session was ended): this
// statement and every later one on the connection throw it, so that a program stops at once
// instead of running its remaining statements into a dead connection.
class ConnectionLost : public Error {
public:
    using Error::Error;
};

class Connection {
public:
    // Opens a connection from an ODBC connection string. Throws Error with a clear text (driver not
    // found, server unreachable, login refused) within about the login timeout.
    static std::unique_ptr<Connection> open(const std::string& connection_string, int login_timeout_seconds = 15);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Sends one batch and drains all of its results. The result code, as the SQL check reads it:
    // the number of result sets (1 when the batch returns none) on success; -1 on failure, with
    // last_error() giving the driver's diagnostic text. An UPDATE or DELETE that hits no row and a
    // success with info are successes; an error in a later statement of the batch is a failure.
    // Throws ConnectionLost when the connection ends during the batch or had ended before it.
    int execute(std::string_view sql, const Params& params = {}, std::vector<ResultSet>* results = nullptr);
    // As execute, but the text goes to the server as it is, without the stand-in's translation:
    // for the stand-in's own maintenance (creating databases, PostgreSQL-form server objects).
    int execute_native(std::string_view sql, const Params& params = {}, std::vector<ResultSet>* results = nullptr);

    // The diagnostic text of the last failure (empty after a success).
    const std::string& last_error() const;
    // True once the connection has ended; every statement then throws ConnectionLost.
    bool lost() const;
    // True when the server is the stand-in (the driver reports PostgreSQL).
    bool is_standin() const;
    // The name the driver gives for the server ("Microsoft SQL Server", "PostgreSQL").
    const std::string& dbms_name() const;

    // Explicit transactions; outside them every statement commits on its own.
    void begin();
    void commit();
    void rollback();

    // Number of statements sent to the server since the connection was opened (for benchmarks).
    long long round_trips() const;

    struct Impl;

private:
    explicit Connection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Checks a spliced identifier (table, column, constraint name) against [A-Za-z0-9_ ] and gives it
// bracket-quoted; throws Error naming the identifier otherwise.
std::string quote_ident(std::string_view name);

struct ConnectionParts {
    std::string driver;    // e.g. "SQL Server", "FreeTDS", "PostgreSQL Unicode"
    std::string server;
    std::string user;
    std::string password;
    std::string database;
    std::string extra;     // further attributes already in "KEY=value;" form, from trusted configuration only
};
// Builds "DRIVER={...};SERVER={...};UID={...};PWD={...};DATABASE={...}" with every value braced so
// that no value can add attributes of its own.
std::string connection_string(const ConnectionParts& parts);
// The login named by a connection string (UID or USER, the last one given), empty when none.
std::string connection_login(std::string_view connection_string);
// The connection string with its password replaced by "***", for messages.
std::string redact_connection_string(std::string_view connection_string);

}  // namespace db
