#pragma once
// Internal: small text encodings the FTP and mail code share.
#include <string>
#include <string_view>

namespace net::detail {

// %XX for every byte except letters, digits and the characters in `keep`.
std::string percent_encode(std::string_view text, std::string_view keep);
// True when the text holds a control character (C0 or DEL).
bool has_control(std::string_view text);

}  // namespace net::detail
