// base_schema --connect ODBCSTRING [--scale N] [--empty]
// Lays the base schema, and unless --empty a seeded demo firm, into an empty database.
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "upgrade/base/base_schema.h"

namespace {

constexpr const char* kUsage =
    "usage: base_schema --connect ODBCSTRING [--scale N] [--empty]\n"
    "  Lays the base schema into an empty database: the tables before the first upgrade step, the\n"
    "  settings row, the counters and the fixed base data, and a seeded demo firm.\n"
    "  --scale N   multiply the demo firm's rows by N (a whole number from 1 to 10000; default 1)\n"
    "  --empty     lay the schema and the fixed base data only, without the demo firm\n"
    "Exit status: 0 laid; 1 the run failed (no connection, a database that is not empty, a failing\n"
    "statement); 2 a command line it cannot take.\n";

// A command line it cannot take: status 2.
int refuse(const std::string& message) {
    std::cerr << "base_schema: " << message << "\n";
    return 2;
}

// A run that failed (no connection, a database that is not empty, a failing statement): status 1.
int fail(const std::string& message) {
    std::cerr << "base_schema: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string connect;
    base::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--connect") {
            const char* v = value();
            if (!v) return refuse("--connect needs an ODBC connection string");
            connect = v;
        } else if (arg == "--scale") {
            const char* v = value();
            std::string_view text = v ? v : "";
            int n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (!v || ec != std::errc() || end != text.data() + text.size() || n < 1 || n > 10000)
                return refuse("--scale needs a whole number from 1 to 10000");
            options.scale = n;
        } else if (arg == "--empty") {
            options.empty = true;
        } else {
            std::cerr << kUsage;
            return refuse("unknown argument: " + std::string(arg));
        }
    }
    if (connect.empty()) {
        std::cerr << kUsage;
        return refuse("--connect is required");
    }
    try {
        auto conn = db::Connection::open(connect);
        base::lay(*conn, options);
        std::cout << "base_schema: laid the base schema"
                  << (options.empty ? std::string(" without a demo firm")
                                    : " with the demo firm at scale " + std::to_string(options.scale))
                  << " (" << conn->round_trips() << " statements)\n";
        return 0;
    } catch (const db::Error& e) {
        // The connection layer keeps passwords out of its texts; nothing here adds the string itself.
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
