/*
 * Turns a message description into a complete MIME mail: header lines, an HTML body, an optional
 * attachment, and the separate list of envelope addresses for delivery. compose drives the work:
 * it passes the sender, reply-to and recipient texts through parse_mailbox, collects each failure,
 * and builds the data only when there were none. The formatting helpers rely on that order, since
 * parse_mailbox has by then refused control characters that could break a header line. Bodies and
 * attachments go out as base64, so their bytes can't collide with the part boundary.
 */
#include "platform/net/mail.h"

#include "platform/net/encoding.h"

#include <cctype>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace net {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// For echoing a refused value in an error text without carrying its line breaks along.
std::string printable(std::string_view s) {
    std::string out(s.substr(0, 120));
    for (char& c : out)
        if (is_control(static_cast<unsigned char>(c))) c = '?';
    return out;
}

// Takes an unsigned char because std::isalnum is undefined for negative values. Neither '.' nor
// the blank is included, so callers that allow them test for them separately.
bool is_atext(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Returns the reason for refusal, or an empty string when the address is acceptable. A domain of a
// single label passes, as no dot is demanded.
std::string check_address(std::string_view a) {
    if (a.empty()) return "the address is empty";
    if (!is_ascii(a)) return "letters outside ASCII are not supported in addresses";
    if (a.find_first_of(",;") != std::string_view::npos) return "more than one address";
    size_t at = a.find('@');
    if (at == std::string_view::npos) return "no '@'";
    if (a.find('@', at + 1) != std::string_view::npos) return "more than one '@'";
    if (a.size() > 254) return "the address is too long";
    std::string_view local = a.substr(0, at), domain = a.substr(at + 1);
    if (local.empty() || local.size() > 64) return "the part before '@' is empty or too long";
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return "misplaced '.' before '@'";
    for (unsigned char c : local)
        if (!is_atext(c) && c != '.') return std::string("character '") + static_cast<char>(c) + "' is not allowed";
    if (domain.empty()) return "no domain after '@'";
    size_t start = 0;
    // The bound is <= so that a trailing dot yields one last empty label and is refused: for "b."
    // the second round starts at 2, equal to the size, and finds an empty label. Testing for empty
    // first also keeps front() and back() valid.
    while (start <= domain.size()) {
        size_t dot = domain.find('.', start);
        if (dot == std::string_view::npos) dot = domain.size();
        std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return "the domain is not valid";
        for (unsigned char c : label)
            if (!std::isalnum(c) && c != '-') return "the domain is not valid";
        start = dot + 1;
    }
    return {};
}

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit indexes into kB64. One or two bytes
// left over are padded with '=': "M" (0x4D) gives indexes 19 and 16, hence "TQ==".
std::string base64(std::string_view in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size, because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16 | static_cast<unsigned char>(in[i + 1]) << 8 |
                     static_cast<unsigned char>(in[i + 2]);
        out += {kB64[v >> 18], kB64[v >> 12 & 63], kB64[v >> 6 & 63], kB64[v & 63]};
    }
    if (i + 1 == in.size()) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += {kB64[v >> 18], kB64[v >> 12 & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16 | static_cast<unsigned char>(in[i + 1]) << 8;
        out += {kB64[v >> 18], kB64[v >> 12 & 63], kB64[v >> 6 & 63], '='};
    }
    return out;
}

// Base64 in lines of 76 characters, each ended by CRLF.
std::string base64_lines(std::string_view in) {
    std::string b = base64(in), out;
    for (size_t i = 0; i < b.size(); i += 76) out += b.substr(i, 76) + "\r\n";
    return out;
}

// Encoded words of at most 75 characters, cut only between whole UTF-8 characters.
std::string encoded_words(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // 45 bytes become 60 base64 characters, and the 12 around them make 72. If the cut would
        // fall on a UTF-8 continuation byte, end moves back to the start of that character; end >
        // i + 1 keeps at least one byte per round, so malformed text can't stall the loop.
        size_t end = std::min(text.size(), i + 45);
        while (end < text.size() && end > i + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        // Continues the header on a folded line. Mail readers drop the white space between
        // adjacent encoded words, so no blank appears in the text.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(text.substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

// Picks the simplest form the name allows: bare, quoted or encoded. The comma in "Sales, North"
// forces quotes, as it would otherwise separate two addresses.
std::string format_mailbox(const Mailbox& m) {
    if (m.name.empty()) return m.address;
    std::string name;
    if (!is_ascii(m.name)) {
        name = encoded_words(m.name);
    } else {
        bool plain = true;
        for (unsigned char c : m.name) plain = plain && (is_atext(c) || c == ' ');
        if (plain) {
            name = m.name;
        } else {
            name = "\"";
            for (char c : m.name) {
                if (c == '"' || c == '\\') name += '\\';
                name += c;
            }
            name += '"';
        }
    }
    return name + " <" + m.address + ">";
}

std::string address_header(std::string_view field, const std::vector<Mailbox>& list) {
    std::string line(field);
    line += ": ";
    for (size_t i = 0; i < list.size(); ++i) line += (i ? ",\r\n " : "") + format_mailbox(list[i]);
    return line + "\r\n";
}

std::string random_token(size_t n) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string s;
    for (size_t i = 0; i < n; ++i) s += kChars[rd() % 36];
    return s;
}

// Uses its own English day and month names, so the process locale can't alter the header. The time
// is taken in UTC, which makes the fixed +0000 correct.
std::string rfc5322_date() {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[t.tm_wday], t.tm_mday,
                  kMonths[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

// The file-name parameter: quoted when plain ASCII, otherwise the UTF-8 form of RFC 2231.
std::string file_param(std::string_view param, std::string_view name) {
    bool plain = is_ascii(name) && name.size() <= 60;
    // A quote or backslash also leads to the encoded form, so the quoted form never needs escapes.
    for (unsigned char c : name) plain = plain && !is_control(c) && c != '"' && c != '\\';
    if (plain) return std::string(param) + "=\"" + std::string(name) + "\"";
    return std::string(param) + "*=UTF-8''" + detail::percent_encode(name, "!#$&+-.^_`|~");
}

std::string content_type_for(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".html" || ext == ".htm") return "text/html";
    if (ext == ".txt") return "text/plain";
    return "application/octet-stream";
}

}  // namespace

// Accepts a bare address or Name<address>, with blanks around either part. On refusal it returns
// nullopt and fills error; on success error is left untouched.
std::optional<Mailbox> parse_mailbox(std::string_view text, std::string& error) {
    std::string_view t = trim(text);
    auto refuse = [&](const std::string& why) {
        error = "address \"" + printable(t) + "\" is not valid: " + why;
        return std::nullopt;
    };
    for (unsigned char c : t)
        if (is_control(c)) return refuse("it contains a line break or another control character");
    Mailbox m;
    size_t lt = t.find('<');
    if (lt != std::string_view::npos) {
        size_t gt = t.find('>');
        // gt is the first '>', so requiring it at the very end also rules out a second one and any
        // text after the address.
        if (gt != t.size() - 1 || t.find('<', lt + 1) != std::string_view::npos || gt < lt)
            return refuse("expected Name<address>");
        std::string_view name = trim(t.substr(0, lt));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        m.name = name;
        m.address = trim(t.substr(lt + 1, gt - lt - 1));
    } else {
        if (t.find('>') != std::string_view::npos) return refuse("expected Name<address>");
        m.address = t;
    }
    if (std::string why = check_address(m.address); !why.empty()) return refuse(why);
    return m;
}

// Splits at ';' only and drops blank items, so "a; ;b" gives two entries. Nothing is validated
// here.
std::vector<std::string> split_addresses(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t semi = list.find(';', start);
        if (semi == std::string_view::npos) semi = list.size();
        if (auto item = trim(list.substr(start, semi - start)); !item.empty()) out.emplace_back(item);
        start = semi + 1;
    }
    return out;
}

// Control characters become blanks, so a line break in a subject can't begin a new header. Plain
// ASCII up to 900 characters stays within the 998-character limit on a mail line; longer text is
// encoded because that form can be folded.
std::string encode_header_text(std::string_view text) {
    std::string clean(text);
    for (char& c : clean)
        if (is_control(static_cast<unsigned char>(c))) c = ' ';
    if (is_ascii(clean) && clean.size() <= 900) return clean;
    return encoded_words(clean);
}

// On failure the result carries the error count and all reasons joined by "; ", with no recipients
// and no data.
ComposedMail compose(const MailMessage& message) {
    ComposedMail out;
    auto fail = [&](const std::string& why) {
        ++out.errors;
        out.error += (out.error.empty() ? "" : "; ") + why;
    };
    auto parse = [&](std::string_view what, const std::string& text) -> std::optional<Mailbox> {
        std::string why;
        auto m = parse_mailbox(text, why);
        if (!m) fail(std::string(what) + ": " + why);
        return m;
    };

    auto from = parse("sender", message.from);
    std::optional<Mailbox> reply_to;
    if (!trim(message.reply_to).empty()) reply_to = parse("reply-to", message.reply_to);
    std::vector<Mailbox> to, cc;
    // Bcc has no visible list, so its addresses reach recipients but no header. An address given
    // twice is listed twice.
    for (auto [list, visible] : {std::pair{&message.to, &to}, {&message.cc, &cc}, {&message.bcc, nullptr}}) {
        for (const auto& entry : *list) {
            if (auto m = parse("recipient", entry)) {
                out.recipients.push_back(m->address);
                if (visible) visible->push_back(*m);
            }
        }
    }
    // Reported only when nothing else failed, since a refused recipient already explains an empty
    // list.
    if (out.recipients.empty() && out.errors == 0) fail("no recipient given");

    std::string attachment;
    if (!message.attachment.empty()) {
        std::error_code ec;
        std::ifstream in;
        if (std::filesystem::is_regular_file(message.attachment, ec)) in.open(message.attachment, std::ios::binary);
        std::ostringstream buf;
        if (in.is_open()) buf << in.rdbuf();
        // Tests in rather than buf: streaming an empty file sets failbit on buf, yet an empty
        // attachment is accepted.
        if (!in.is_open() || in.bad()) fail("attachment \"" + message.attachment.string() + "\" cannot be read");
        attachment = buf.str();
    }
    // Past this point from is known to hold a value, which the dereferences below depend on.
    if (out.errors) {
        out.recipients.clear();
        return out;
    }

    out.envelope_from = from->address;
    std::string domain = from->address.substr(from->address.find('@') + 1);
    std::string boundary = "=_part_" + random_token(24);  // '=' and '_' never occur in base64 text
    std::string& d = out.data;
    d += "Date: " + rfc5322_date() + "\r\n";
    d += address_header("From", {*from});
    if (reply_to) d += address_header("Reply-To", {*reply_to});
    if (!to.empty()) d += address_header("To", to);
    if (!cc.empty()) d += address_header("Cc", cc);
    d += "Subject: " + encode_header_text(message.subject) + "\r\n";
    d += "Message-ID: <" + random_token(20) + "@" + domain + ">\r\n";
    d += "MIME-Version: 1.0\r\n";
    d += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    d += "--" + boundary + "\r\n";
    d += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    d += base64_lines(message.html_body);
    if (!message.attachment.empty()) {
        // Only the last path component is sent, so local folder names stay out of the mail.
        std::string name = message.attachment.filename().string();
        d += "--" + boundary + "\r\n";
        d += "Content-Type: " + content_type_for(message.attachment) + "; " + file_param("name", name) + "\r\n";
        d += "Content-Transfer-Encoding: base64\r\n";
        d += "Content-Disposition: attachment; " + file_param("filename", name) + "\r\n\r\n";
        d += base64_lines(attachment);
    }
    // The trailing "--" marks the end of the last part. Each delimiter starts on a new line
    // because base64_lines ends its output with CRLF, and an empty body still follows the blank
    // line after its headers.
    d += "--" + boundary + "--\r\n";
    return out;
}

}  // namespace net
