#pragma once
// UTF-8 at the byte level, shared by every layer that counts, splits or converts characters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace db::utf8 {

// The length of the sequence a lead byte starts (1 to 4), or 0 for a byte that cannot start one.
constexpr size_t sequence_length(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
}

// Appends the UTF-8 form of a code point.
inline void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The byte length of the character at `i`: its sequence length, cut at the end of the text; a
// byte that starts no sequence counts as one character of its own.
inline size_t char_length(std::string_view s, size_t i) {
    size_t n = sequence_length(static_cast<unsigned char>(s[i]));
    if (n == 0) n = 1;
    return n < s.size() - i ? n : s.size() - i;
}

// The characters of a text, each as its own string, so that a letter such as "ė" counts once.
inline std::vector<std::string> chars(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = char_length(s, i);
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace db::utf8
