#pragma once
// Reading an ODBC connection string back into its attributes (internal to platform/db).
#include <string>
#include <string_view>
#include <vector>

namespace db {

struct ConnAttr {
    std::string key;          // as written, blanks trimmed
    std::string value;        // braces removed, "}}" read as "}"
    size_t value_begin = 0;   // where the written value starts and ends in the string
    size_t value_end = 0;
};

std::vector<ConnAttr> parse_connection_string(std::string_view cs);
// The value of PWD or PASSWORD (the last one given), empty when there is none.
std::string connection_password(std::string_view cs);

}  // namespace db
