#pragma once
// Small text helpers with the environment's rules: blanks are space characters, and two texts are
// equal under exact comparison when they agree once trailing blanks are removed (letter case counts).
#include <string>
#include <string_view>

namespace tk {

std::string_view ltrim(std::string_view s);
std::string_view rtrim(std::string_view s);
std::string_view trim(std::string_view s);

// ASCII letters lowered; other bytes (the UTF-8 of Lithuanian letters) unchanged.
std::string lower(std::string_view s);
bool iequal(std::string_view a, std::string_view b);
// Position of `needle` in `hay`, ASCII letter case ignored; npos when absent.
size_t ifind(std::string_view hay, std::string_view needle);

// Exact comparison of the environment: equal after trailing blanks are removed, letter case counting.
bool exact_equal(std::string_view a, std::string_view b);

// The first `n` characters (UTF-8 aware, so a letter is never cut in half).
std::string left_chars(std::string_view s, size_t n);

// The lines of a text: a line ends at a carriage return, a line feed or the pair of them; the
// line-end characters are not part of the line. A last line without an ending counts too.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (!f(text.substr(start, i - start))) return;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) f(text.substr(start));
}

}  // namespace tk
