// The general functions of the expression language.
#include <string>
#include <utility>

#include "platform/dbf/codepage.h"
#include "toolkit/expr/expr.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Callers test for null before calling, so a null argument gives a null result while a value of
// another type raises the error.
const std::string& need_text(const db::Value& v, const char* what) {
    if (!v.is<std::string>()) throw EvalError(std::string(what) + " must be a text");
    return v.as<std::string>();
}

int64_t need_whole(const db::Value& v, const char* what) {
    if (!v.is_number()) throw EvalError(std::string(what) + " must be a number");
    return v.integer();
}

// A date-time loses its time part here. Anything else throws, even a text that looks like a date.
db::Date need_date(const db::Value& v) {
    if (v.is<db::Date>()) return v.as<db::Date>();
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().date;
    throw EvalError("a date or date-time is needed");
}

}  // namespace

// Rounds first and pads on the left afterwards, so the pad fits the rounded text: 12.4 with width
// 5 and no decimals gives three blanks and "12". A longer number is kept whole and exceeds the
// width. The width must not be negative, because the cast to size_t would make it huge.
std::string number_text(const db::Decimal& d, int width, int decimals) {
    std::string s = d.round(decimals).str();
    if (s.size() < size_t(width)) s.insert(0, size_t(width) - s.size(), ' ');
    return s;
}

void add_general_functions(Functions& table, std::function<db::Date()> today) {
    table.add("alltrim", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        return std::string(trim(need_text(a[0], "the argument of alltrim")));
    });
    table.add("str", 1, 3, [](const Args& a, Scope&) -> db::Value {
        // A null in any position, width and decimals included, makes the result null before types
        // or ranges are looked at.
        for (const db::Value& v : a)
            if (v.is_null()) return db::Value();
        if (!a[0].is_number()) throw EvalError("the number of str must be a number");
        int64_t width = a.size() > 1 ? need_whole(a[1], "the width of str") : 10;
        int64_t decimals = a.size() > 2 ? need_whole(a[2], "the decimals of str") : 0;
        // The ranges are checked on the 64-bit values, so the casts to int below cannot change
        // them.
        if (width < 1 || width > 255) throw EvalError("the width of str must be 1 to 255");
        if (decimals < 0 || decimals > 18) throw EvalError("the decimals of str must be 0 to 18");
        return number_text(a[0].decimal(), int(width), int(decimals));
    });
    table.add("dtoc", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        return need_date(a[0]).str();
    });
    table.add("ttoc", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        db::DateTime t;
        if (a[0].is<db::DateTime>())
            t = a[0].as<db::DateTime>();
        else
            t.date = need_date(a[0]);
        // A plain date reaches this point with the default time part of t; an empty date-time
        // gives an empty text.
        return t.empty() ? std::string() : t.str();
    });
    table.add("ttod", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        return need_date(a[0]);
    });
    // The callback runs at each evaluation, so the date is not fixed when the table is built.
    table.add("date", 0, 0, [today = std::move(today)](const Args&, Scope&) -> db::Value { return today(); });
    table.add("left", 2, 2, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null() || a[1].is_null()) return db::Value();
        const std::string& s = need_text(a[0], "the text of left");
        int64_t n = need_whole(a[1], "the length of left");
        // Zero and negative lengths are handled before the cast, since size_t(-1) would ask for a
        // huge length.
        return n <= 0 ? std::string() : left_chars(s, size_t(n));
    });
    table.add("chr", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        int64_t code = need_whole(a[0], "the code of chr");
        if (code < 0 || code > 255) throw EvalError("the code of chr must be 0 to 255");
        std::string byte(1, char(code));
        // Codes 0 to 127 are returned as that single byte; 128 to 255 are read as characters of
        // code page 1257.
        return code < 128 ? byte : dbf::decode(byte, 1257);
    });
    table.add("month", 1, 1, [](const Args& a, Scope&) -> db::Value {
        if (a[0].is_null()) return a[0];
        return int64_t(need_date(a[0]).month);
    });
}

Functions general_functions(const Session& s) {
    Functions f;
    const Session* sp = &s;
    // The lambda keeps a pointer to the session, so the session must outlive the returned table.
    add_general_functions(f, [sp] { return sp->clock().date; });
    return f;
}

}  // namespace tk
