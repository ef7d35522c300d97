/*
 * Trims, folds, compares and cuts byte strings. The trim functions return views into the caller's
 * buffer, so their results live no longer than that text. Case folding everywhere goes through one
 * ASCII-only helper, so multi-byte UTF-8 letters must match byte for byte.
 */
#include "toolkit/text.h"

#include <algorithm>

#include "platform/db/utf8.h"

namespace tk {

std::string_view ltrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string_view{} : s.substr(b);
}

std::string_view rtrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
}

std::string_view trim(std::string_view s) { return ltrim(rtrim(s)); }

namespace {
char lower_char(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower_char(c);
    return out;
}

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower_char(a[i]) != lower_char(b[i])) return false;
    return true;
}

// An empty needle is found at 0, even in an empty hay; a needle longer than hay gives npos.
size_t ifind(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return std::string_view::npos;
    for (size_t i = 0; i + needle.size() <= hay.size(); ++i)
        if (iequal(hay.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

bool exact_equal(std::string_view a, std::string_view b) { return rtrim(a) == rtrim(b); }

std::string left_chars(std::string_view s, size_t n) {
    size_t i = 0, count = 0;
    // n counts characters, i counts bytes: for "Šia" and n = 1 the loop stops at i = 2.
    while (i < s.size() && count < n) {
        i += db::utf8::char_length(s, i);
        ++count;
    }
    return std::string(s.substr(0, i));
}

}  // namespace tk
