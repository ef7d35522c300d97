#pragma once
// The expression language of stored texts and report layouts: a small interpreter of exactly the
// forms that those texts use, never a general evaluator.
//
//   m.name            a variable (the current records' fields, the settings, the caller's values)
//   name              a field of the caller's current cursor, else a variable of that name
//   123               a whole number
//   [text]            a text literal (no escapes; the text runs to the first "]")
//   f(a, b, ...)      a call of a function of the table (general, program and registered ones)
//   ( e )             grouping
//   a + b             joins texts, adds numbers
//   a - b, a * b      numbers; date - date gives the days between them
//   -a                a negative number
//   a = b             comparison, for conditions: texts equal after trailing blanks are removed
//
// A null operand makes the result null. Names of variables, fields and functions ignore ASCII
// letter case. A whole expression is read and every function it names is looked up before any of
// it runs, so a malformed expression or an unknown function runs nothing.
//
// General functions (general_functions):
//   alltrim(text)                  blanks removed on both sides
//   str(number[, width[, decs]])   right-aligned in width (10), rounded to decs (0) half away from
//                                  zero; a number that needs more room is given in full, never cut
//   dtoc(date)                     yyyy.mm.dd (the date of a date-time); the empty date gives ''
//   ttoc(date-time)                yyyy.mm.dd hh:mm:ss; the empty date-time gives ''
//   ttod(date-time)                the date of a date-time
//   date()                         today's date (the session's clock)
//   iif(condition, a, b)           a when the condition is true, else b; only that one runs
//   left(text, n)                  the first n characters
//   chr(code)                      the character of a code (0..255, code page 1257)
//   month(date)                    the month number; 0 for the empty date
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "toolkit/session.h"

namespace tk {

// An expression that cannot be evaluated: a syntax error, an unknown name, an operand of the wrong
// type, a function that refused its arguments. The text says what and where.
class EvalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field of the current cursor as the scope finds it.
struct FieldValue {
    db::Value value;
    bool memo = false;  // a long-text field (dBase memo, server text column)
};

// What an expression sees: the variables and the current cursor of its caller.
class Scope {
public:
    virtual ~Scope() = default;
    // The variable of that name (without "m."), or nullopt when none is visible.
    virtual std::optional<db::Value> variable(std::string_view name) const = 0;
    // The field of that name of the current cursor's current row, or nullopt.
    virtual std::optional<FieldValue> field(std::string_view name) const = 0;
    // Sets a variable: the visible one of that name, else a new one in this scope. Functions that
    // load records for the text (a customer's codes) write through it.
    virtual void assign(std::string_view name, db::Value value) = 0;
};

// Variables of one routine with its callers' variables behind it, and optionally the current
// cursor of a session for bare field names.
class Variables : public Scope {
public:
    explicit Variables(Scope* parent = nullptr, const Session* cursors = nullptr)
        : parent_(parent), cursors_(cursors) {}

    std::optional<db::Value> variable(std::string_view name) const override;
    std::optional<FieldValue> field(std::string_view name) const override;
    void assign(std::string_view name, db::Value value) override;

    // A variable of this scope (hides a caller's variable of that name).
    void set(std::string_view name, db::Value value);
    bool has_own(std::string_view name) const { return values_.count(name) > 0; }
    // Copies a row's columns into variables named after them (the blank value of each column when
    // the row does not exist, as reading past the last row gives).
    void load(const db::ResultSet& rows, size_t row = 0);
    // The settings record: every `para` value of the session as `para_...` variables.
    void load_para(const Session& s);

private:
    std::map<std::string, db::Value, NameLess> values_;
    Scope* parent_;
    const Session* cursors_;
};

// The blank value of a column: blanks of its width for a text, 0 for a number, the empty date,
// false for a logical. What a field reads when there is no row.
db::Value blank_of(const db::Column& column);

// The field of the current row of a session's current cursor; nullopt when no cursor is current or
// it has no such field. Past the last row the field reads its blank value.
std::optional<FieldValue> current_field(const Session& s, std::string_view name);

using Args = std::vector<db::Value>;
using Function = std::function<db::Value(const Args& args, Scope& scope)>;

// The functions an expression may call, by name. Open to registration: the general functions, the
// lookup `pav`, and the functions that the journal and the batch programs add.
class Functions {
public:
    struct Entry {
        Function fn;
        int min_args = 0;
        int max_args = 0;
    };
    // Registers (or replaces) a function taking min_args..max_args arguments.
    void add(std::string_view name, int min_args, int max_args, Function fn);
    const Entry* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    std::map<std::string, Entry, NameLess> entries_;
};

// The general functions of the language (see above). `today` gives the date for date().
void add_general_functions(Functions& table, std::function<db::Date()> today);
// A table with the general functions, today's date taken from the session's clock.
Functions general_functions(const Session& s);

// Evaluates one expression. Throws EvalError; never runs anything when the text is malformed or
// names a function the table lacks.
db::Value evaluate(std::string_view expression, Scope& scope, const Functions& functions);

// As evaluate, and tells whether the expression is a bare long-text field of the current cursor.
struct Evaluated {
    db::Value value;
    bool memo_field = false;
};
Evaluated evaluate_ex(std::string_view expression, Scope& scope, const Functions& functions);

// Texts equal under the environment's exact comparison; numbers, dates, logicals by value.
// Throws EvalError for values of different kinds.
bool values_equal(const db::Value& a, const db::Value& b);

// A number right-aligned in `width` characters, rounded half away from zero to `decimals`; a
// number that needs more room comes in full rather than cut.
std::string number_text(const db::Decimal& d, int width, int decimals);

// A value is empty: null, a text of blanks only, the number 0, the empty date or date-time, false.
bool is_empty_value(const db::Value& v);

}  // namespace tk
