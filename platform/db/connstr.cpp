// Identifier quoting and ODBC connection strings.
#include <cctype>

#include "platform/db/connection.h"
#include "platform/db/connstr_parse.h"

namespace db {

// Accepts letters, digits, '_' and blanks, up to 128 bytes with at least one non-blank; otherwise
// throws Error. std::isalnum judges single bytes in the current locale. Since ']' is refused, the
// brackets can be added without doubling anything inside.
std::string quote_ident(std::string_view name) {
    bool good = name.find_first_not_of(' ') != std::string_view::npos && name.size() <= 128;
    for (char c : name)
        if (!(std::isalnum((unsigned char)c) || c == '_' || c == ' ')) good = false;
    if (!good) throw Error("not a valid object name: '" + std::string(name) + "'");
    return "[" + std::string(name) + "]";
}

namespace {

// Doubles each '}' so that the single one added at the end is what closes the value: "x}" becomes
// "{x}}}", which parse_connection_string reads back as "x}".
std::string braced(std::string_view v) {
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

std::string lower_trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    std::string out(s);
    for (auto& c : out) c = char(std::tolower((unsigned char)c));
    return out;
}

}  // namespace

// Attributes go out in a fixed order, DRIVER first and p.extra last. The driver name is braced in
// both modes; only the other values depend on the driver.
std::string connection_string(const ConnectionParts& p) {
    // The PostgreSQL driver reads a braced value as one piece but keeps the braces in it, so for it
    // values are written plain, and a value that could end its attribute is refused instead.
    bool plain = lower_trimmed(p.driver).rfind("postgresql", 0) == 0;
    // The error names the attribute but not its value, because the value may be the password.
    auto value = [&](const char* key, const std::string& v) {
        if (!plain) return braced(v);
        if (v.find_first_of(";{}") != std::string::npos)
            throw Error(std::string("the ") + key + " value of the connection cannot hold ';', '{' or '}'");
        return v;
    };
    std::string out = "DRIVER=" + braced(p.driver);
    // An empty part leaves its attribute out altogether instead of writing "UID=" with nothing
    // after it.
    auto add = [&](const char* key, const std::string& v) {
        if (!v.empty()) out += std::string(";") + key + "=" + value(key, v);
    };
    add("SERVER", p.server);
    add("UID", p.user);
    add("PWD", p.password);
    add("DATABASE", p.database);
    // The extra text holds whole attributes, so it is appended as written, with no bracing or
    // checks.
    if (!p.extra.empty()) {
        out += ';';
        out += p.extra;
    }
    return out;
}

// Walks the string one attribute at a time, keeping order and duplicates. Besides the decoded
// value it records offsets into cs, so that a caller can cut out the written form.
std::vector<ConnAttr> parse_connection_string(std::string_view cs) {
    std::vector<ConnAttr> out;
    size_t i = 0;
    while (i < cs.size()) {
        size_t eq = cs.find('=', i);
        size_t semi = cs.find(';', i);
        // A piece with no '=' before its ';' is not an attribute and is skipped; this also passes
        // over empty pieces such as ";;".
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            i = semi == std::string_view::npos ? cs.size() : semi + 1;
            continue;
        }
        ConnAttr a;
        std::string_view key = cs.substr(i, eq - i);
        while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
        while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
        a.key = std::string(key);
        size_t v = eq + 1;
        size_t end = v;
        while (end < cs.size() && cs[end] == ' ') ++end;
        // Inside braces ';' is ordinary text, so the earlier semi cannot mark the end. A value
        // whose brace is never closed runs to the end of the string.
        if (end < cs.size() && cs[end] == '{') {
            ++end;
            while (end < cs.size()) {
                if (cs[end] == '}') {
                    if (end + 1 < cs.size() && cs[end + 1] == '}') {
                        a.value += '}';
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                a.value += cs[end++];
            }
            // Text between the closing brace and the next ';' is not added to the value but does
            // fall within its span.
            size_t next = cs.find(';', end);
            end = next == std::string_view::npos ? cs.size() : next;
        } else {
            end = semi == std::string_view::npos ? cs.size() : semi;
            a.value = std::string(cs.substr(v, end - v));
        }
        a.value_begin = v;
        a.value_end = end;
        out.push_back(std::move(a));
        i = end + 1;
    }
    return out;
}

namespace {
bool is_password_key(const std::string& key) {
    std::string k = lower_trimmed(key);
    return k == "pwd" || k == "password";
}
}  // namespace

std::string connection_password(std::string_view cs) {
    std::string pw;
    for (const auto& a : parse_connection_string(cs))
        if (is_password_key(a.key)) pw = a.value;
    return pw;
}

std::string connection_login(std::string_view cs) {
    std::string login;
    for (const auto& a : parse_connection_string(cs))
        if (std::string k = lower_trimmed(a.key); k == "uid" || k == "user") login = a.value;
    return login;
}

// Copies the text between password values and puts "***" for each value. The spans come in
// ascending order, so from only moves forward; keys, blanks and other attributes stay as written.
std::string redact_connection_string(std::string_view cs) {
    std::string out;
    size_t from = 0;
    for (const auto& a : parse_connection_string(cs)) {
        if (!is_password_key(a.key)) continue;
        out.append(cs.substr(from, a.value_begin - from));
        out += "***";
        from = a.value_end;
    }
    out.append(cs.substr(from));
    return out;
}

}  // namespace db
