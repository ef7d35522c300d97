#pragma once
// Code pages of local tables: 1257 (Baltic, the installation's own), 1252 and 437 (older tables).
#include <cstdint>
#include <string>
#include <string_view>

namespace dbf {

bool codepage_supported(int codepage);
// The code page a table header's mark byte stands for; 0 for a mark this store does not read.
int codepage_of_mark(uint8_t mark);
uint8_t mark_of_codepage(int codepage);

// Bytes of a table in its code page to UTF-8.
std::string decode(std::string_view bytes, int codepage);
// UTF-8 to bytes of the code page. False when a character has no byte there (or the text is not
// UTF-8); `bad` then shows the character.
bool encode(std::string_view utf8, int codepage, std::string& out, std::string& bad);

}  // namespace dbf
