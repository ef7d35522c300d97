// dbf_tool: lays local tables out from their text form, and shows a table as text.
//   dbf_tool write TEXTFILE DBFFILE
//   dbf_tool dump DBFFILE
#include <iostream>
#include <string>

#include "platform/dbf/dbf.h"

namespace {
constexpr const char* kUsage =
    "usage: dbf_tool write TEXTFILE DBFFILE\n"
    "       dbf_tool dump DBFFILE\n"
    "       dbf_tool --help\n";
}  // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    if (argc == 2 && (cmd == "--help" || cmd == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        if (cmd == "write" && argc == 4) {
            dbf::write_text_file(argv[2], argv[3]);
            return 0;
        }
        if (cmd == "dump" && argc == 3) {
            dbf::Table t = dbf::Table::open(argv[2]);
            std::cout << dbf::format_text(dbf::to_text(t));
            return std::cout.good() ? 0 : 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "dbf_tool: " << e.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
