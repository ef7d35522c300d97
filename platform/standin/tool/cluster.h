#pragma once
// The stand-in's private PostgreSQL cluster: one per folder, unix socket only, no TCP port.
// DIR holds a pointer to the cluster's home (a short folder of its own under /tmp that the
// server's user owns), so that the socket path stays short and, as root, the `postgres` user can
// reach the data wherever DIR is.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin::cluster {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the cluster when DIR has none and starts it. With `fresh`, an existing cluster of DIR
// is stopped and removed first.
void start(const std::string& dir, bool fresh = false);
// Stops the server of DIR when it runs; the data stays for the next start.
void stop(const std::string& dir);
// Stops the server of DIR when it runs (at once, without the checkpoint of a clean stop: the data
// goes) and deletes the cluster's home under /tmp, which would otherwise outlive DIR; the next
// start of DIR makes a new cluster.
void remove(const std::string& dir);
bool running(const std::string& dir);

// A database with the compat schema installed, or a copy of `template_name` when given.
void createdb(const std::string& dir, const std::string& name, const std::string& template_name = "");
// Drops the database, ending the sessions that are still connected to it.
void dropdb(const std::string& dir, const std::string& name);
bool database_exists(const std::string& dir, const std::string& name);
bool is_template(const std::string& dir, const std::string& name);
// Marks a database as a template (or not) for copies.
void set_template(const std::string& dir, const std::string& name, bool is_template);

// An object id above every one the cluster has given so far.
unsigned long long next_oid(const std::string& dir);
// Stops the server, makes `oid` the next object id it gives and starts it again: a benchmark that
// replays what a run sent then makes the run's objects under the run's ids, and so under the
// names SQL Server's rules build from them (a default's DF__..__<id>).
void restart_at_oid(const std::string& dir, unsigned long long oid);

// The ODBC connection string of a database ("PostgreSQL Unicode" driver, trusted local login).
std::string connstr(const std::string& dir, const std::string& name);
// The name and password of the one login that the cluster checks by password.
inline constexpr const char* kPasswordLogin = "oxa_login";
std::string login_password(const std::string& dir);
// The socket folder and port of the cluster (for libpq tools).
std::string socket_dir(const std::string& dir);
int port();

// A T-SQL script's batches: split at lines whose trimmed text is GO (letter case ignored);
// batches that hold nothing but blanks are left out.
std::vector<std::string> split_batches(std::string_view script);

}  // namespace standin::cluster
