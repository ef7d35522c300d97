#pragma once
// Splitting a T-SQL script into the batches that its GO lines separate.
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct ScriptBatch {
    std::string text;
    int line = 0;  // line of the script where the batch's first statement starts
};

// Batches end at lines whose trimmed text is GO (any letter case). Batches holding nothing but blank
// lines and "--" comment lines are left out; comment lines before a statement are not sent.
std::vector<ScriptBatch> split_batches(std::string_view script);

}  // namespace base
