/*
 * Evaluates expression text in three passes: Parser builds a tree of Nodes, check_calls looks up
 * the functions it calls, and Evaluator walks the tree to a value. The first two passes throw
 * before the third starts, which is what keeps a bad expression from having side effects.
 * Evaluator finds names through a Scope; Variables implements one as a map with an optional parent
 * behind it and an optional Session for bare field names. Failures leave evaluate_ex as EvalError,
 * except ui::Stop, which passes through unchanged.
 */
#include "toolkit/expr/expr.h"

#include <cctype>
#include <exception>
#include <utility>

#include "platform/ui/ui.h"
#include "toolkit/text.h"

namespace tk {

// ---------------------------------------------------------------------------------------------
// Scope

std::optional<db::Value> Variables::variable(std::string_view name) const {
    // The nearest scope wins. A variable that holds null is still found, so its result differs
    // from the nullopt of an unknown name.
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    if (parent_) return parent_->variable(name);
    return std::nullopt;
}

// A scope with its own session answers alone: when the current cursor lacks the field, the parent
// is not asked.
std::optional<FieldValue> Variables::field(std::string_view name) const {
    if (cursors_) return current_field(*cursors_, name);
    if (parent_) return parent_->field(name);
    return std::nullopt;
}

// Writes to the nearest scope that has the name, since each parent repeats the same test. With
// para_21 set only in the caller, assigning it here changes the caller's value; a name nobody has
// is created in the scope where the call began.
void Variables::assign(std::string_view name, db::Value value) {
    if (!has_own(name) && parent_ && parent_->variable(name)) {
        parent_->assign(name, std::move(value));
        return;
    }
    set(name, std::move(value));
}

void Variables::set(std::string_view name, db::Value value) {
    // Looking up first builds a key string only for a new name. An existing entry keeps the
    // spelling it was first stored with.
    if (auto it = values_.find(name); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(name), std::move(value));
}

void Variables::load(const db::ResultSet& rows, size_t row) {
    // Cells match columns by position. The default row 0 of an empty result gives blanks for every
    // column, and if two columns share a name the later one wins.
    for (size_t i = 0; i < rows.columns.size(); ++i)
        set(rows.columns[i].name, row < rows.rows.size() ? rows.rows[row][i] : blank_of(rows.columns[i]));
}

void Variables::load_para(const Session& s) {
    for (const auto& [name, value] : s.para) set(name, value);
}

db::Value blank_of(const db::Column& c) {
    switch (c.type) {
        case db::ColType::Char:
        case db::ColType::VarChar:
            // A negative width is taken as 0; cast straight to size_t it would ask for an enormous
            // string.
            return std::string(size_t(c.width > 0 ? c.width : 0), ' ');
        case db::ColType::Text:
            return std::string();
        case db::ColType::Int:
        case db::ColType::BigInt:
        case db::ColType::SmallInt:
        case db::ColType::TinyInt:
            return int64_t(0);
        case db::ColType::Bit:
            return false;
        case db::ColType::Numeric:
        case db::ColType::Money:
            // The zero carries the column's scale, so scale 2 gives 0.00.
            return db::Decimal::from_units(0, c.scale);
        case db::ColType::Float:
            return 0.0;
        case db::ColType::Date:
            return db::Date{};
        case db::ColType::DateTime:
            return db::DateTime{};
        default:
            return db::Value();
    }
}

namespace {

// The counterpart of blank_of for local tables, chosen by the dBase type letter. An unlisted
// letter gives null.
db::Value blank_of_field(const dbf::Field& f) {
    switch (f.type) {
        case 'C': return std::string(size_t(f.width), ' ');
        case 'M': return std::string();
        case 'N':
        // Decimals decide the kind of zero: N with 2 decimals gives the decimal 0.00, N with none
        // the integer 0. Both arms are db::Value because the conditional needs one common type.
        case 'F': return f.decimals > 0 ? db::Value(db::Decimal::from_units(0, f.decimals)) : db::Value(int64_t(0));
        case 'I': return int64_t(0);
        case 'Y': return db::Decimal::from_units(0, 4);
        case 'B': return 0.0;
        case 'L': return false;
        case 'D': return db::Date{};
        case 'T': return db::DateTime{};
        default: return db::Value();
    }
}

}  // namespace

std::optional<FieldValue> current_field(const Session& s, std::string_view name) {
    if (s.current().empty()) return std::nullopt;
    const Cursor* c = s.cursor(s.current());
    if (!c) return std::nullopt;
    // Server rows are tried first and a local table only when there are none. In both cases an
    // unknown field gives nullopt, while a known field past the last row gives its blank.
    if (const db::ResultSet* r = c->rows()) {
        int i = r->index(name);
        if (i < 0) return std::nullopt;
        const db::Column& col = r->columns[size_t(i)];
        bool memo = col.type == db::ColType::Text;
        if (c->recno < r->rows.size()) return FieldValue{r->rows[c->recno][size_t(i)], memo};
        return FieldValue{blank_of(col), memo};
    }
    const dbf::Table* t = c->table();
    if (!t) return std::nullopt;
    int i = t->field_index(name);
    if (i < 0) return std::nullopt;
    const dbf::Field& f = t->fields()[size_t(i)];
    // recno is a zero-based index into this list, not a record number in the file. With the first
    // of three records deleted and hidden, recno 0 reads the second record; with deleted ones
    // included it reads the first.
    auto recs = t->records(s.env.deleted_hidden ? dbf::Deleted::Hidden : dbf::Deleted::Included);
    if (c->recno < recs.size()) return FieldValue{t->get(recs[c->recno], i), f.type == 'M'};
    return FieldValue{blank_of_field(f), f.type == 'M'};
}

// ---------------------------------------------------------------------------------------------
// Function table

void Functions::add(std::string_view name, int min_args, int max_args, Function fn) {
    entries_[std::string(name)] = Entry{std::move(fn), min_args, max_args};
}

// The pointer refers into the map, so it must not outlive the table. Adding other names does not
// move it, as std::map nodes stay in place.
const Functions::Entry* Functions::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------
// Values

bool is_empty_value(const db::Value& v) {
    struct V {
        bool operator()(std::monostate) const { return true; }
        bool operator()(bool b) const { return !b; }
        bool operator()(int64_t i) const { return i == 0; }
        bool operator()(double d) const { return d == 0; }
        bool operator()(const db::Decimal& d) const { return d.is_zero(); }
        // find_first_not_of gives npos for a zero-length text too, so that counts as empty along
        // with tabs and line ends.
        bool operator()(const std::string& s) const { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
        bool operator()(const db::Date& d) const { return d.empty(); }
        bool operator()(const db::DateTime& t) const { return t.empty(); }
    };
    return std::visit(V{}, v.storage());
}

namespace {

// The article is part of the result because it goes straight into messages. Whatever passes all
// the tests is reported as a date-time, so a new value kind needs its own line above the last
// return.
const char* kind_name(const db::Value& v) {
    if (v.is_null()) return "null";
    if (v.is<bool>()) return "a logical";
    if (v.is_number()) return "a number";
    if (v.is<std::string>()) return "a text";
    if (v.is<db::Date>()) return "a date";
    return "a date-time";
}

}  // namespace

// Kinds must match, with the number types counting as one kind. Null matches no branch and throws,
// so Evaluator::binary deals with null operands before calling this.
bool values_equal(const db::Value& a, const db::Value& b) {
    if (a.is<std::string>() && b.is<std::string>()) return exact_equal(a.as<std::string>(), b.as<std::string>());
    // Comparing as decimals lets an integer and a decimal be equal.
    if (a.is_number() && b.is_number()) return a.decimal() == b.decimal();
    if (a.is<db::Date>() && b.is<db::Date>()) return a.as<db::Date>() == b.as<db::Date>();
    if (a.is<db::DateTime>() && b.is<db::DateTime>()) return a.as<db::DateTime>() == b.as<db::DateTime>();
    if (a.is<bool>() && b.is<bool>()) return a.as<bool>() == b.as<bool>();
    throw EvalError(std::string("cannot compare ") + kind_name(a) + " with " + kind_name(b));
}

// ---------------------------------------------------------------------------------------------
// Parser

namespace {

// Counts grammar levels, not brackets. One pair of parentheses costs five levels (comparison, sum,
// product, unary, primary), so 12 nested pairs reach exactly 64 and the 13th is refused; a further
// minus sign costs one.
constexpr int kMaxDepth = 64;

// The kind decides which members matter: literal for Literal, name for Var, Name and Call. kids
// holds one operand for Neg, two for the binary kinds, three for Iif and the arguments for Call.
// pos is a zero-based offset into the text.
struct Node {
    enum Kind { Literal, Var, Name, Call, Iif, Neg, Add, Sub, Mul, Eq } kind = Literal;
    db::Value literal;
    std::string name;
    std::vector<Node> kids;
    size_t pos = 0;
};

// The cast is needed because isalpha is undefined for negative values, which a plain char may have
// for codes above 127.
bool ident_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Recursive descent with one method per precedence level, loosest first: comparison, sum, product,
// unary, primary. So 1 + 2 * 3 becomes Add(1, Mul(2, 3)). The parser keeps a view, so the text
// must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : t_(text) {}

    Node parse() {
        Node n = comparison(0);
        skip();
        // Refuses whatever follows a complete expression, such as the second "=" in a = b = c,
        // since comparison takes at most one.
        if (i_ < t_.size()) fail("unexpected \"" + std::string(1, t_[i_]) + "\"");
        return n;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // Reports where reading stopped, counted from 1. An unclosed "[" is reported at the
        // bracket itself, because i_ has not moved past it.
        throw EvalError(what + " at position " + std::to_string(i_ + 1));
    }
    void skip() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\r' || t_[i_] == '\n')) ++i_;
    }
    bool eat(char c) {
        // Blanks are consumed even when the character does not match, so i_ may move on a false
        // result.
        skip();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void guard(int depth) const {
        if (depth > kMaxDepth) fail("expression nested too deeply");
    }
    Node binary(Node::Kind k, Node a, Node b, size_t pos) {
        Node n;
        n.kind = k;
        n.pos = pos;
        n.kids.push_back(std::move(a));
        n.kids.push_back(std::move(b));
        return n;
    }

    Node comparison(int depth) {
        guard(depth);
        Node a = sum(depth + 1);
        skip();
        // Taken after the blanks and before eat, so it marks the operator.
        size_t pos = i_;
        if (eat('=')) a = binary(Node::Eq, std::move(a), sum(depth + 1), pos);
        return a;
    }
    // The loop groups from the left: 10 - 3 - 2 is (10 - 3) - 2 = 5, where recursion on the right
    // would give 9.
    Node sum(int depth) {
        Node a = product(depth + 1);
        for (;;) {
            skip();
            size_t pos = i_;
            if (eat('+'))
                a = binary(Node::Add, std::move(a), product(depth + 1), pos);
            else if (eat('-'))
                a = binary(Node::Sub, std::move(a), product(depth + 1), pos);
            else
                return a;
        }
    }
    Node product(int depth) {
        Node a = unary(depth + 1);
        for (;;) {
            skip();
            size_t pos = i_;
            if (!eat('*')) return a;
            a = binary(Node::Mul, std::move(a), unary(depth + 1), pos);
        }
    }
    // Binds tighter than "*", so -2 * 3 is (-2) * 3. Repeated signs are allowed, each one level
    // deeper.
    Node unary(int depth) {
        guard(depth);
        skip();
        size_t pos = i_;
        if (eat('-')) {
            Node n;
            n.kind = Node::Neg;
            n.pos = pos;
            n.kids.push_back(unary(depth + 1));
            return n;
        }
        return primary(depth + 1);
    }
    // Callers check ident_start first; alone this would accept a leading digit or return an empty
    // name.
    std::string ident() {
        size_t start = i_;
        while (i_ < t_.size() && ident_char(t_[i_])) ++i_;
        return std::string(t_.substr(start, i_ - start));
    }
    Node primary(int depth) {
        guard(depth);
        skip();
        if (i_ >= t_.size()) fail("expression ends too early");
        Node n;
        n.pos = i_;
        char c = t_[i_];
        if (c == '(') {
            ++i_;
            // Parentheses leave no node of their own, so a field name in parentheses still counts
            // as a bare name in evaluate_ex.
            n = comparison(depth + 1);
            if (!eat(')')) fail("\")\" expected");
            return n;
        }
        if (c == '[') {
            // The first "]" ends the text, so [a[b] reads as a[b. Blanks inside are kept.
            size_t close = t_.find(']', i_ + 1);
            if (close == std::string_view::npos) fail("text literal without \"]\"");
            n.literal = std::string(t_.substr(i_ + 1, close - i_ - 1));
            i_ = close + 1;
            return n;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t start = i_;
            while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
            // Catches 1.5 and 12abc here, before the digits are taken as a complete number.
            if (i_ < t_.size() && (ident_char(t_[i_]) || t_[i_] == '.')) fail("only whole numbers are written");
            if (i_ - start > 30) fail("number too large");
            auto d = db::Decimal::parse(t_.substr(start, i_ - start));
            if (!d) fail("number too large");
            // Any 18-digit number fits int64_t, whose maximum has 19 digits. Longer ones stay
            // decimal, even those that would fit.
            if (i_ - start <= 18)
                n.literal = d->to_int64();
            else
                n.literal = *d;
            return n;
        }
        if (!ident_start(c)) fail("unexpected \"" + std::string(1, c) + "\"");
        std::string name = ident();
        // No blanks are skipped around the dot, so "m .x" and "m. x" are errors.
        if (i_ < t_.size() && t_[i_] == '.') {
            if (!iequal(name, "m")) fail("unknown prefix \"" + name + ".\"");
            ++i_;
            if (i_ >= t_.size() || !ident_start(t_[i_])) fail("variable name expected after \"m.\"");
            n.kind = Node::Var;
            n.name = ident();
            return n;
        }
        skip();
        if (i_ < t_.size() && t_[i_] == '(') {
            ++i_;
            n.kind = Node::Call;
            n.name = name;
            if (!eat(')')) {
                do n.kids.push_back(comparison(depth + 1));
                while (eat(','));
                if (!eat(')')) fail("\")\" or \",\" expected in the arguments of " + name);
            }
            // iif gets its own kind so that evaluation can leave one branch unrun; an ordinary
            // call evaluates all its arguments. It also bypasses the function table, so an entry
            // registered as iif is not reached.
            if (iequal(name, "iif")) {
                if (n.kids.size() != 3) fail("iif takes 3 arguments");
                n.kind = Node::Iif;
            }
            return n;
        }
        n.kind = Node::Name;
        n.name = name;
        return n;
    }

    std::string_view t_;
    size_t i_ = 0;
};

// Every function the expression names exists and takes that many arguments.
void check_calls(const Node& n, const Functions& fns) {
    if (n.kind == Node::Call) {
        const Functions::Entry* e = fns.find(n.name);
        if (!e) throw EvalError("unknown function " + n.name);
        int argc = int(n.kids.size());
        if (argc < e->min_args || argc > e->max_args)
            throw EvalError(n.name + " takes " + std::to_string(e->min_args) +
                            (e->max_args != e->min_args ? " to " + std::to_string(e->max_args) : std::string()) +
                            " arguments, not " + std::to_string(argc));
    }
    // Goes through both branches of an iif, so an unknown function fails the expression even in
    // the branch that would not run.
    for (const Node& k : n.kids) check_calls(k, fns);
}

// ---------------------------------------------------------------------------------------------
// Evaluation

db::Value arith(Node::Kind k, const db::Value& a, const db::Value& b) {
    // Integers stay integers while the result fits. On overflow r is ignored and the sum is redone
    // in decimals: 9223372036854775807 + 1 gives 9223372036854775808.
    if (a.is<int64_t>() && b.is<int64_t>()) {
        int64_t x = a.as<int64_t>(), y = b.as<int64_t>(), r = 0;
        bool over = k == Node::Add ? __builtin_add_overflow(x, y, &r)
                    : k == Node::Sub ? __builtin_sub_overflow(x, y, &r)
                                     : __builtin_mul_overflow(x, y, &r);
        if (!over) return r;
    }
    db::Decimal x = a.decimal(), y = b.decimal();
    return k == Node::Add ? x + y : k == Node::Sub ? x - y : x * y;
}

class Evaluator {
public:
    Evaluator(Scope& scope, const Functions& fns) : scope_(scope), fns_(fns) {}

    db::Value eval(const Node& n) {
        switch (n.kind) {
            case Node::Literal:
                return n.literal;
            case Node::Var: {
                auto v = scope_.variable(n.name);
                // Only a missing variable is an error; one holding null returns null.
                if (!v) throw EvalError("unknown variable m." + n.name);
                return *v;
            }
            case Node::Name: {
                if (auto f = scope_.field(n.name)) return f->value;
                if (auto v = scope_.variable(n.name)) return *v;
                throw EvalError("unknown name " + n.name);
            }
            case Node::Call:
                return call(n);
            case Node::Iif: {
                db::Value c = eval(n.kids[0]);
                if (!c.is_null() && !c.is<bool>()) throw EvalError("iif needs a condition, not " + std::string(kind_name(c)));
                // A null condition counts as false and picks kids[2], so iif(m.nieko, spy(), [b])
                // gives b without calling spy.
                return eval(n.kids[!c.is_null() && c.as<bool>() ? 1 : 2]);
            }
            case Node::Neg: {
                db::Value v = eval(n.kids[0]);
                if (v.is_null()) return v;
                if (!v.is_number()) throw EvalError(std::string("\"-\" needs a number, not ") + kind_name(v));
                // INT64_MIN has no positive int64_t counterpart and negating it is undefined, so
                // it is negated as a decimal.
                if (v.is<int64_t>() && v.as<int64_t>() != INT64_MIN) return -v.as<int64_t>();
                return -v.decimal();
            }
            default:
                return binary(n);
        }
    }

private:
    db::Value call(const Node& n) {
        const Functions::Entry* e = fns_.find(n.name);
        if (!e) throw EvalError("unknown function " + n.name);  // checked before anything ran
        Args args;
        args.reserve(n.kids.size());
        // Arguments run left to right and outside the try, so an error in a nested call carries
        // the inner function's name and not this one's too.
        for (const Node& k : n.kids) args.push_back(eval(k));
        try {
            return e->fn(args, scope_);
        } catch (const EvalError& err) {
            throw EvalError(n.name + ": " + err.what());
        } catch (const ui::Stop&) {
            // Stands before the std::exception handler, as handlers are tried in order, so that a
            // stop ends the run instead of becoming a failed expression.
            throw;
        } catch (const std::exception& err) {
            throw EvalError(n.name + ": " + err.what());
        }
    }

    db::Value binary(const Node& n) {
        // Separate statements fix the order: a variable assigned by a function on the left is seen
        // on the right. Both sides run even when the left one is null.
        db::Value a = eval(n.kids[0]);
        db::Value b = eval(n.kids[1]);
        if (a.is_null() || b.is_null()) return db::Value();
        switch (n.kind) {
            case Node::Eq:
                return values_equal(a, b);
            case Node::Add:
                if (a.is<std::string>() && b.is<std::string>()) return a.as<std::string>() + b.as<std::string>();
                if (a.is_number() && b.is_number()) return arith(n.kind, a, b);
                break;
            case Node::Sub:
                if (a.is_number() && b.is_number()) return arith(n.kind, a, b);
                // Gives whole days: 2024.01.11 - 2024.01.01 is 10. An empty date on either side
                // falls through to the error below, and date-times must first go through ttod.
                if (a.is<db::Date>() && b.is<db::Date>() && !a.as<db::Date>().empty() && !b.as<db::Date>().empty())
                    return a.as<db::Date>().days() - b.as<db::Date>().days();
                break;
            case Node::Mul:
                if (a.is_number() && b.is_number()) return arith(n.kind, a, b);
                break;
            default:
                break;
        }
        // Eq has returned or thrown by now, so only the three arithmetic kinds get here.
        const char* op = n.kind == Node::Add ? "+" : n.kind == Node::Sub ? "-" : "*";
        throw EvalError(std::string("\"") + op + "\" cannot take " + kind_name(a) + " and " + kind_name(b) +
                        " at position " + std::to_string(n.pos + 1));
    }

    Scope& scope_;
    const Functions& fns_;
};

}  // namespace

Evaluated evaluate_ex(std::string_view expression, Scope& scope, const Functions& functions) {
    Node root = Parser(expression).parse();
    check_calls(root, functions);
    Evaluated out;
    try {
        out.value = Evaluator(scope, functions).eval(root);
    } catch (const EvalError&) {
        // EvalError is itself a std::exception; rethrowing it first keeps its type and text.
        throw;
    } catch (const ui::Stop&) {
        throw;
    } catch (const std::overflow_error&) {
        // Covers overflow in the operators. Overflow inside a called function was already turned
        // into an EvalError by call, with the function's name in front.
        throw EvalError("number too large");
    } catch (const std::exception& e) {
        // A field that cannot be read (a broken local table) fails the expression, not the caller.
        throw EvalError(e.what());
    }
    // Only a bare name at the root qualifies: pastaba sets memo_field, alltrim(pastaba) is a Call
    // and does not. A name that resolved to a variable finds no field here and stays false.
    if (root.kind == Node::Name) {
        auto f = scope.field(root.name);
        out.memo_field = f && f->memo;
    }
    return out;
}

db::Value evaluate(std::string_view expression, Scope& scope, const Functions& functions) {
    return evaluate_ex(expression, scope, functions).value;
}

}  // namespace tk
