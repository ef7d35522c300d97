#pragma once
// The base schema's SQL files, embedded at build time, in the order they are laid.
#include <string_view>
#include <vector>

namespace base {

struct SqlFile {
    std::string_view name;
    std::string_view text;
};

const std::vector<SqlFile>& sql_files();

}  // namespace base
