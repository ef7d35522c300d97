/*
 * Expands a stored text in one pass from left to right: `text0` cuts out each expression, has the
 * interpreter evaluate it, and appends what `placeholder_text` makes of the value.
 */
#include "toolkit/expr/text0.h"

#include "toolkit/text.h"

namespace tk {

std::string placeholder_text(const Evaluated& e) {
    const db::Value& v = e.value;
    if (is_empty_value(v) || e.memo_field || v.is<bool>()) return std::string();
    if (v.is<std::string>()) return std::string(trim(v.as<std::string>()));
    if (v.is<db::Date>()) return v.as<db::Date>().str();
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().str();
    if (v.is_number()) return number_text(v.decimal(), 15, 4);
    return std::string();
}

std::string text0(const db::Value& text, Scope& scope, const Functions& functions,
                  std::vector<std::string>* problems) {
    if (text.is_null()) return std::string();
    const std::string t = text.is<std::string>() ? text.as<std::string>() : text.text();
    if (t.find("<*") == std::string::npos) return t;
    std::string out;
    size_t pos = 0;
    for (size_t open; (open = t.find("<*", pos)) != std::string::npos;) {
        size_t close = t.find("*>", open + 2);
        if (close == std::string::npos) break;
        // The text before the placeholder is copied before anything is evaluated, so a failing
        // expression loses only its own value.
        out.append(t, pos, open - pos);
        std::string_view expression(t.data() + open + 2, close - open - 2);
        try {
            out += placeholder_text(evaluate_ex(expression, scope, functions));
        } catch (const EvalError& e) {
            if (problems) problems->push_back("<*" + std::string(expression) + "*>: " + e.what());
        }
        // Stands behind the try block, so the scan goes on after a failure too.
        pos = close + 2;
    }
    out.append(t, pos);
    return out;
}

}  // namespace tk
