#pragma once
// Mail messages: addresses, header encoding and the MIME text of a message. No network here.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// One message. Each address entry is one mailbox: "address", "<address>", "Name<address>" or
// "Name <address>". Texts are UTF-8.
struct MailMessage {
    std::string from;
    std::string reply_to;  // empty: no Reply-To header
    std::vector<std::string> to, cc, bcc;
    std::string subject;
    std::string html_body;
    std::filesystem::path attachment;  // empty: none
};

struct Mailbox {
    std::string name;     // display name, may be empty
    std::string address;  // local@domain
};

// Exactly one valid address; otherwise nullopt and the reason in `error`. A line break or other control
// character anywhere, a second address, a comma or semicolon in the address part: refused.
std::optional<Mailbox> parse_mailbox(std::string_view text, std::string& error);

// Splits a ";"-separated address list, trimming blanks and dropping empty entries.
std::vector<std::string> split_addresses(std::string_view list);

// A header value for unstructured text: control characters become blanks; encoded words (RFC 2047,
// UTF-8, base64, folded) when the text is not plain ASCII or too long for one line.
std::string encode_header_text(std::string_view text);

// The message as the server receives it, with its envelope. Bcc recipients are in `recipients` only.
struct ComposedMail {
    std::string envelope_from;
    std::vector<std::string> recipients;
    std::string data;  // headers and MIME body, CRLF line ends
    int errors = 0;    // bad addresses, no recipient, unreadable attachment
    std::string error;
};
ComposedMail compose(const MailMessage& message);

}  // namespace net
