#pragma once
// `?name` parameter markers of a statement text turned into positional '?' markers.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace db {

struct PositionalStatement {
    std::string sql;              // the text with every `?name` replaced by '?'
    std::vector<Value> args;      // the values in marker order (a name used twice gives its value twice)
};

// Markers inside string literals, quoted or bracketed names and comments are left alone.
// Throws Error naming the parameter when a marker has no value in `params`.
PositionalStatement to_positional(std::string_view sql, const Params& params);

}  // namespace db
