// standin: the stand-in cluster, and a sqlcmd-like `sql` command whose T-SQL goes through the
// connection handle, so through the translation.
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/db/connection.h"
#include "platform/standin/tool/cluster.h"

namespace {

// Turns one command line into one call on the cluster functions and an exit status: 0 for success,
// 1 for a failure, 2 for wrong usage. Failures thrown by those calls are caught in main and
// printed with the command's name. The `sql` command reports its own failing batches, because it
// carries on with the batches after them.
constexpr const char* kUsage =
    "usage: standin start [--fresh] DIR | stop [--remove] DIR | createdb DIR NAME | dropdb DIR NAME |\n"
    "               sql DIR NAME (T-SQL on standard input, batches separated by GO lines) |\n"
    "               connstr DIR NAME | --help\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

// A value as a query window shows it: NULL for null, bits as 1 and 0.
std::string shown(const db::Value& v) {
    if (v.is_null()) return "NULL";
    if (v.is<bool>()) return v.as<bool>() ? "1" : "0";
    return v.text();
}

// Standard input is read to its end before the connection opens, so nothing runs until the whole
// script has arrived. One connection serves all batches, so session state carries over from one to
// the next.
int run_sql(const std::string& dir, const std::string& name) {
    std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    auto conn = db::Connection::open(standin::cluster::connstr(dir, name));
    int status = 0;
    for (const auto& batch : standin::cluster::split_batches(script)) {
        std::vector<db::ResultSet> sets;
        // A result of zero or less is a failure. The status stays 1 even if later batches succeed,
        // and sets already filled in are still printed.
        if (conn->execute(batch, {}, &sets) <= 0) {
            std::cerr << conn->last_error() << "\n";
            status = 1;
        }
        for (const auto& rs : sets) {
            std::string line;
            // The header line is printed even for a set without rows.
            for (size_t c = 0; c < rs.columns.size(); ++c) line += (c ? "\t" : "") + rs.columns[c].name;
            std::cout << line << "\n";
            for (const auto& row : rs.rows) {
                line.clear();
                for (size_t c = 0; c < row.size(); ++c) line += (c ? "\t" : "") + shown(row[c]);
                std::cout << line << "\n";
            }
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string cmd = args[0];
    if (args.size() == 1 && (cmd == "--help" || cmd == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        namespace c = standin::cluster;
        // Argument counts must match exactly; a missing or extra one falls through to the usage
        // text.
        if (cmd == "start" && args.size() == 3 && args[1] == "--fresh") c::start(args[2], true);
        else if (cmd == "start" && args.size() == 2) c::start(args[1]);
        else if (cmd == "stop" && args.size() == 2) c::stop(args[1]);
        else if (cmd == "stop" && args.size() == 3 && args[1] == "--remove") c::remove(args[2]);
        else if (cmd == "createdb" && args.size() == 3) c::createdb(args[1], args[2]);
        else if (cmd == "dropdb" && args.size() == 3) c::dropdb(args[1], args[2]);
        else if (cmd == "connstr" && args.size() == 3) std::cout << c::connstr(args[1], args[2]) << "\n";
        else if (cmd == "sql" && args.size() == 3) return run_sql(args[1], args[2]);
        else return usage();
    } catch (const std::exception& e) {
        std::cerr << "standin " << cmd << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
