/*
 * Converts text between UTF-8 and the driver's UTF-16, owns ODBC handles, and reads a handle's
 * diagnostic records through those conversions. Neither conversion reports an error: cut or broken
 * sequences become U+FFFD, so a damaged driver message can still be shown.
 */
#include "platform/db/odbc.h"

#include <stdexcept>

#include "platform/db/utf8.h"

namespace db::odbc {

std::basic_string<SQLWCHAR> widen(std::string_view s) {
    std::basic_string<SQLWCHAR> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        size_t n = db::utf8::sequence_length(c);
        // Keeps the payload bits of the lead byte. For "ė" (C4 97) that is 4, and the loop below
        // makes (4 << 6) | 0x17 = 0x117.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        if (n == 0) { cp = 0xFFFD; n = 1; }
        if (n > 1) {
            if (i + n > s.size()) { cp = 0xFFFD; n = s.size() - i; }
            else {
                for (size_t k = 1; k < n; ++k) {
                    unsigned char cc = (unsigned char)s[i + k];
                    // Stopping at `k` leaves the offending byte to be read as a new lead: C3 41
                    // gives U+FFFD and then "A".
                    if ((cc >> 6) != 0x2) { cp = 0xFFFD; n = k; break; }
                    cp = (cp << 6) | (cc & 0x3F);
                }
            }
        }
        i += n;
        // U+1F600 leaves 0xF600, which splits into D83D and DE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(SQLWCHAR(0xD800 + (cp >> 10)));
            out.push_back(SQLWCHAR(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(SQLWCHAR(cp > 0x10FFFF ? 0xFFFD : cp));
        }
    }
    return out;
}

std::string narrow(const SQLWCHAR* s, size_t len) {
    std::string out;
    out.reserve(len);
    for (size_t i = 0; i < len; ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < len && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            cp = 0xFFFD;
        }
        db::utf8::append(out, cp);
    }
    return out;
}

Handle::Handle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    // When this throws the destructor does not run, and there is no handle to free.
    if (!ok(SQLAllocHandle(type, parent, &h_))) throw std::runtime_error("ODBC: cannot allocate a handle");
}

Handle::~Handle() {
    if (h_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, h_);
}

std::string diagnostics(const Handle& h) {
    std::string out;
    // Records count from 1; the first call that is not ok ends the list, and 49 is the most that
    // are read.
    for (SQLSMALLINT rec = 1; rec < 50; ++rec) {
        SQLWCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLWCHAR msg[4096];
        SQLSMALLINT len = 0;
        SQLRETURN r = SQLGetDiagRecW(h.type(), h.get(), rec, state, &native, msg, SQLSMALLINT(std::size(msg)), &len);
        if (!ok(r)) break;
        // The driver reports the full message length even when it had to cut the text, so the
        // length is held to what the buffer contains.
        size_t n = std::min<size_t>(size_t(len < 0 ? 0 : len), std::size(msg) - 1);
        if (!out.empty()) out += '\n';
        out += narrow(msg, n);
    }
    return out;
}

std::string first_state(const Handle& h) {
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    // The message is unwanted. Cutting it gives SQL_SUCCESS_WITH_INFO, which ok() accepts.
    SQLWCHAR msg[8];
    SQLSMALLINT len = 0;
    if (!ok(SQLGetDiagRecW(h.type(), h.get(), 1, state, &native, msg, SQLSMALLINT(std::size(msg)), &len))) return {};
    return narrow(state, 5);
}

}  // namespace db::odbc
