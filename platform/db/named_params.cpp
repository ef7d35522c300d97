/*
 * Rewrites a statement in one pass from left to right, collecting argument values in the order
 * their markers appear. Each turn takes one piece: a quoted run, a comment, a marker or a single
 * character. Pieces other than markers are copied byte for byte.
 */
#include "platform/db/named_params.h"

#include "platform/db/connection.h"

namespace db {
namespace {

// Plain ASCII ranges keep the locale out of it; a byte of a non-ASCII letter ends a name.
bool name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9'); }

// Index just past a quoted run that starts at `i` with `open` and ends with `close`, where a doubled
// `close` stands for itself.
size_t skip_quoted(std::string_view s, size_t i, char close) {
    // For 'it''s' starting at 0, the pair at 3 and 4 is stepped over and the result is 7.
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == close) {
            if (j + 1 < s.size() && s[j + 1] == close) { ++j; continue; }
            return j + 1;
        }
    }
    // An unclosed run takes the rest of the text, so nothing in it is read as a marker.
    return s.size();
}

}  // namespace

PositionalStatement to_positional(std::string_view s, const Params& params) {
    PositionalStatement out;
    out.sql.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        size_t end = i + 1;
        if (c == '\'') end = skip_quoted(s, i, '\'');
        else if (c == '"') end = skip_quoted(s, i, '"');
        else if (c == '[') end = skip_quoted(s, i, ']');
        else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            end = s.find('\n', i);
            end = end == std::string_view::npos ? s.size() : end;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            // T-SQL block comments nest.
            int depth = 0;
            end = i;
            while (end < s.size()) {
                if (s.compare(end, 2, "/*") == 0) { ++depth; end += 2; }
                else if (s.compare(end, 2, "*/") == 0) { end += 2; if (--depth == 0) break; }
                else ++end;
            }
        } else if (c == '?' && i + 1 < s.size() && name_start(s[i + 1])) {
            end = i + 1;
            while (end < s.size() && name_char(s[end])) ++end;
            std::string_view name = s.substr(i + 1, end - i - 1);
            const Value* v = nullptr;
            // Names must match in letter case, and the first of two equal names wins.
            for (const auto& [n, val] : params)
                if (n == name) { v = &val; break; }
            if (!v) throw Error("no value given for parameter ?" + std::string(name));
            out.args.push_back(*v);
            out.sql += '?';
            i = end;
            continue;
        }
        out.sql.append(s.substr(i, end - i));
        i = end;
    }
    return out;
}

}  // namespace db
