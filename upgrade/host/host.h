#pragma once
// The host program db_upgrade: plays the part of the application that runs the migration steps.
// It opens the connection, supplies the login, the working folder, the console and the dialogs,
// runs the due steps in ascending version order and keeps its own record of what it has run.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace upgrade::host {

// A command line the host cannot take, or a setting it cannot use; the text says what is wrong.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path workdir = ".";
    std::optional<std::filesystem::path> update;  // default: the working folder
    std::optional<std::filesystem::path> fonts;   // default: the user's fonts folder
    std::optional<std::string> connect;           // an ODBC connection string in place of the local tables
    std::optional<std::string> login;             // system_user; default the database login
    std::optional<std::string> from, to, step;
    bool unattended = false;
    ui::Answers answers;
    bool status = false;
    bool help = false;
};

// Reads the command line (without the program name). Throws Refused naming the bad argument, an
// unknown step version among them.
Options parse_args(const std::vector<std::string>& args);

// The connection the working folder describes: server and database from the first row of the
// local table `user`, login and password from `db_login`, the driver from oxa.INI [ODBC] `driver`
// ("SQL Server" when blank). Throws Refused naming the missing or broken file or field.
struct Connection {
    std::string connection_string;
    std::string login;
};
Connection read_connection(const std::filesystem::path& workdir);

// The whole run; gives the exit status: 0 done, 1 stopped or with SQL errors or unable to start,
// 2 a command line it cannot take.
int main(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace upgrade::host
