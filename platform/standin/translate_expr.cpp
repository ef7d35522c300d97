// Expressions and calls: the rewrite of clauses token by token (LIKE, TOP, names, catalogue views,
// variables), function calls and conversions, and EXEC of procedures.
#include "platform/standin/translate_internal.h"

namespace standin::translation {

// Tries the forms in order: an assignment from sp_getapplock, the two procedures that become a
// CALL at once, then a user procedure, which is left as an Exec statement holding its name and a
// marked argument list. i stands just after EXEC. A form that fits none of these ends in
// unsupported(), so the order of the tests decides which message is given.
void Translator::exec(size_t i, size_t e, std::vector<Statement>& out) {
    // EXEC @r = sp_getapplock ...: the application lock answers with its return value only.
    if (i + 2 < e && t_[i].kind == Tok::Var && op(i + 1, "=")) {
        // Works on a copy of i because object_name moves its index past the name. If the name is
        // another one, i still stands on the variable and the test after this block refuses the
        // statement.
        size_t x = i + 2;
        if (object_name(x, e) == "sp_getapplock") {
            std::string v = lower(t_[i].text);
            // vars_ is keyed by the lower-case name with its @, so the spelling is lowered for the
            // look-up and kept for the message.
            if (!vars_.count(v)) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[i].text) + "\".");
            Statement a = kind(Statement::Kind::Assign);
            a.targets.push_back(v);
            Out o;
            o.put("SELECT compat.sp_getapplock(");
            bool first = true;
            if (x < e)
                for (auto [ab, ae] : split_commas(x, e)) {
                    if (!first) o.put(",");
                    first = false;
                    // Each argument must be @name = value. The name becomes PostgreSQL's "name =>"
                    // notation, and the value starts two tokens on, after the name and the equals
                    // sign.
                    if (t_[ab].kind != Tok::Var || !op(ab + 1, "=")) unsupported("sp_getapplock without named parameters");
                    o.put(quoted(pg_name(t_[ab].text.substr(1))) + " =>");
                    expr(ab + 2, ae, o);
                }
            o.put(")");
            a.sql = std::move(o.sql);
            a.params = std::move(o.params);
            out.push_back(std::move(a));
            return;
        }
    }
    if (i < e && t_[i].kind == Tok::Var) unsupported("EXEC with a return value");
    if (op(i, "(") || (i < e && t_[i].kind == Tok::String)) unsupported("EXEC of a statement text");
    std::string name = object_name(i, e);
    std::vector<std::pair<size_t, size_t>> args;
    if (i < e) args = split_commas(i, e);
    if (name == "sp_rename" || name == "sp_password") {
        Out o;
        o.put("CALL compat." + name + "(");
        bool first = true;
        for (auto [ab, ae] : args) {
            if (!first) o.put(",");
            first = false;
            // Named arguments keep their names (the compat procedures take SQL Server's).
            if (t_[ab].kind == Tok::Var && op(ab + 1, "=")) {
                o.put("\"" + pg_name(t_[ab].text.substr(1)) + "\" =>");
                ab += 2;
            }
            expr(ab, ae, o);
        }
        o.put(")");
        push(out, o);
        return;
    }
    // The two system procedures with a counterpart have returned by now. What is left is judged by
    // its prefix alone, so a user procedure whose name starts with sp_ or xp_ is refused too.
    if (name.rfind("sp_", 0) == 0 || name.rfind("xp_", 0) == 0) unsupported("system procedure " + name);
    Statement s = kind(Statement::Kind::Exec);
    s.proc = name;
    Out o;
    o.put("(");
    for (size_t k = 0; k < args.size(); ++k) {
        auto [ab, ae] = args[k];
        if (k) o.put(",");
        // The key tells which parameter an argument belongs to: its position from 0, or "=" and
        // the name when it is named. EXEC p 5, @b = 6 gives the keys "0" and "=b".
        std::string key = std::to_string(k);
        if (t_[ab].kind == Tok::Var && op(ab + 1, "=")) {
            std::string param = pg_name(t_[ab].text.substr(1));
            o.put(quoted(param) + " =>");
            key = "=" + param;
            ab += 2;
        }
        // OUTPUT is the last token of its argument. The test ab < ae comes first so that an
        // argument with nothing after its equals sign doesn't look at a token before its own
        // range.
        if (ae > ab && (kw(ae - 1, "output") || kw(ae - 1, "out"))) unsupported("OUTPUT parameter of EXEC");
        routine_arg(name, key, ab, ae, o);
    }
    o.put(")");
    s.sql = std::move(o.sql);
    s.params = std::move(o.params);
    out.push_back(std::move(s));
}

// Whether the token ends the right operand of a LIKE. Parentheses need no entry, as find_likes
// jumps over a group before it asks. ESCAPE is listed so that the pattern ends there and
// find_likes can pick up the escape character. The last test catches a following statement written
// without a semicolon.
bool Translator::like_stop(size_t i) const {
    const Token& t = t_[i];
    if (t.op(",") || t.op(";")) return true;
    if (t.kind != Tok::Word) return false;
    static constexpr std::string_view k[] = {"and", "or", "then", "else", "end", "when", "order", "group",
                                             "having", "union", "from", "where", "escape", "except",
                                             "intersect", "into"};
    for (auto w : k)
        if (t.is(w)) return true;
    return start_keyword(t);
}

// Whether the token bounds the left operand when walking backwards. An opening parenthesis counts,
// since closed groups are jumped over and one met here encloses the LIKE. NOT counts as well: in
// NOT a LIKE b it stays in front of the call that is made from a LIKE b.
bool Translator::like_left_stop(size_t i) const {
    const Token& t = t_[i];
    if (t.op(",") || t.op("(")) return true;
    if (t.kind != Tok::Word) return false;
    static constexpr std::string_view k[] = {"and", "or", "not", "where", "on", "when", "then", "else",
                                             "having", "select", "case", "if", "return", "while", "distinct"};
    for (auto w : k)
        if (t.is(w)) return true;
    return false;
}

// Finds the LIKEs at the depth of [b, e), in order, with the limits of their operands; expr uses
// these to print each as a call. For tokens 0 to 5 of a NOT LIKE 'x!%' ESCAPE '!', lb is 0, neg 1,
// op 2, esc 4 and re 5. A LIKE inside parentheses is left to the expr call that handles that
// group.
std::vector<Like> Translator::find_likes(size_t b, size_t e) const {
    std::vector<Like> r;
    for (size_t i = b; i < e; ++i) {
        if (t_[i].op("(")) { i = pair_[i]; continue; }
        if (!t_[i].is("like")) continue;
        Like l{b, i, npos, i, npos};
        size_t left_end = i;
        // The NOT of NOT LIKE belongs to the operator, so the left operand ends before it. Without
        // this the backward walk would stop on NOT at once and find no operand.
        if (i > b && t_[i - 1].is("not")) { l.neg = i - 1; left_end = i - 1; }
        size_t j = left_end;
        while (j > b) {
            size_t k = j - 1;
            // Jumps from a closing parenthesis to its opening one and goes on from there, so the
            // name in front of a call is taken in: for upper(a) LIKE 'x' the operand starts at
            // upper.
            if (t_[k].op(")")) { j = pair_[k]; continue; }
            if (like_left_stop(k)) break;
            j = k;
        }
        l.lb = j;
        size_t x = i + 1;
        for (; x < e; ++x) {
            if (t_[x].op("(")) { x = pair_[x]; continue; }
            if (like_stop(x)) break;
        }
        // The escape character is taken as a single token, so the operand ends on the token right
        // after ESCAPE.
        if (x < e && t_[x].is("escape")) {
            l.esc = x;
            x += 2;
        }
        l.re = x - 1;
        if (l.lb >= left_end || l.re <= i) unsupported("LIKE operands");
        r.push_back(l);
        // Goes on after the right operand, so the ranges found don't start inside an earlier
        // pattern.
        i = l.re;
    }
    return r;
}

// The ORDER BY of the tokens [b, e) at their depth, or npos.
size_t Translator::order_by_at(size_t b, size_t e) const {
    for (size_t i = b; i + 1 < e; ++i) {
        if (t_[i].op("(")) { i = pair_[i]; continue; }
        if (t_[i].is("order") && t_[i + 1].is("by")) return i;
    }
    return npos;
}

// The items of an ORDER BY (query or window) at [b, e), and what follows them: null sorts lowest, as
// on SQL Server (first ascending, last descending), where PostgreSQL sorts it highest.
void Translator::order_by(size_t b, size_t e, Out& o) {
    // The items end where paging, an option or a window frame begins. Otherwise, in ORDER BY d
    // ROWS UNBOUNDED PRECEDING, the NULLS clause would land behind the frame.
    size_t end = b;
    for (; end < e; ++end) {
        if (t_[end].op("(")) { end = pair_[end]; continue; }
        if (kw(end, "offset") || kw(end, "fetch") || kw(end, "for") || kw(end, "option") || kw(end, "rows") ||
            kw(end, "range"))
            break;
    }
    o.put("ORDER BY");
    bool first = true;
    for (auto [ib, ie] : split_commas(b, end)) {
        if (!first) o.put(",");
        first = false;
        expr(ib, ie, o);
        // The direction, if written, is the last token of the item and expr has already printed
        // it. ORDER BY a DESC, b becomes ORDER BY a DESC NULLS LAST, b NULLS FIRST.
        o.put(kw(ie - 1, "desc") ? "NULLS LAST" : "NULLS FIRST");
    }
    if (end < e) expr(end, e, o);
}

// Rewrites the tokens [b, e) (one clause or expression at one depth) into o, leaving out [sb, se).
void Translator::expr(size_t b, size_t e, Out& o, size_t sb, size_t se) {
    size_t ob = order_by_at(b, e);
    // order_by knows nothing of the part to leave out. When that part starts after the ORDER BY,
    // the whole range therefore goes through the loop below, which can skip it, and the items are
    // printed without a NULLS clause.
    if (ob != npos && sb != npos && sb > ob) ob = npos;
    size_t body_e = ob == npos ? e : ob;
    auto likes = find_likes(b, body_e);
    std::string limit;
    Out lim;
    bool union_seen = false;
    for (size_t i = b; i < body_e;) {
        if (i == sb) { i = se; continue; }
        bool handled = false;
        // Turns the LIKE into a call as its tokens go by: the opening is put before the left
        // operand, NOT is swallowed, and LIKE and ESCAPE each become a comma. a NOT LIKE b ESCAPE
        // c gives NOT compat.like(a, b, c).
        for (auto& l : likes) {
            if (l.lb == i) o.put(l.neg != npos ? "NOT compat.like(" : "compat.like(");
            if (l.neg == i) { ++i; handled = true; break; }
            if (l.op == i || l.esc == i) { o.put(","); ++i; handled = true; break; }
        }
        if (handled) continue;
        if (t_[i].is("union") || t_[i].is("except") || t_[i].is("intersect")) union_seen = true;
        size_t last = unit(i, body_e, o, &lim);
        // A unit may cover many tokens, such as a whole call, so the closing parenthesis is due
        // when the end of the pattern lies anywhere within the unit just printed.
        for (auto& l : likes)
            if (l.re >= i && l.re <= last) o.put(")");
        i = last + 1;
    }
    if (ob != npos) order_by(ob + 2, e, o);
    if (!lim.sql.empty()) {
        // A LIMIT at the end would cut the result of the whole union, where TOP belongs to just
        // one of its SELECTs.
        if (union_seen) unsupported("TOP with UNION");
        o.put("LIMIT");
        append(o, lim);
    }
}

// One unit at i: a token, a parenthesized group or a call. Gives the index of its last token.
size_t Translator::unit(size_t i, size_t e, Out& o, Out* limit) {
    const Token& t = t_[i];
    switch (t.kind) {
        case Tok::String:
            // Text in double quotes is written anew as a literal, since PostgreSQL would read it
            // as an identifier. From a national string only the leading N is removed.
            if (t.dquoted) o.put(literal(t.value()));
            else o.put(t.national ? t.text.substr(1) : t.text);
            return i;
        case Tok::Number:
            if (t.text.size() > 1 && (t.text[1] == 'x' || t.text[1] == 'X')) unsupported("binary literal " + std::string(t.text));
            o.put(t.text);
            return i;
        case Tok::Param:
            o.marker(std::string(t.text));
            return i;
        case Tok::Dollar:
            o.put(t.text);
            return i;
        case Tok::Var: return variable(i, o);
        case Tok::Op:
            if (t.op("(")) {
                size_t c = pair_[i];
                o.put("(");
                // A nested expr gives the group its own ORDER BY, LIKEs and TOP, so the LIMIT of a
                // subquery stays inside its parentheses.
                expr(i + 1, c, o);
                o.put(")");
                return c;
            }
            if (t.op("!=")) o.put("<>");
            else if (t.op("!<")) o.put(">=");
            else if (t.op("!>")) o.put("<=");
            else if (t.op("^")) o.put("#");
            else if (t.op(";")) unsupported("';' inside a statement");
            else o.put(t.text);
            return i;
        case Tok::QIdent:
        case Tok::Word: break;
    }
    // names, keywords and calls
    if (is_dbo(i)) {
        size_t n = i + 2;
        // A dbo-qualified call is marked as such, so that call() takes it for a user routine and
        // not for a built-in of the same name. dbo.t (NOLOCK) is no call: only the prefix is
        // dropped here, and the hint goes with the name in the next unit.
        if (n < e && name_token(n) && op(n + 1, "(") && !hint_group(n + 1)) return call(n, o, true);
        return i + 1;  // "dbo." is dropped; the name follows as its own unit
    }
    if (t.kind == Tok::Word && t.is("information_schema") && op(i + 1, ".") && i + 2 < e) {
        std::string v = lower(t_[i + 2].kind == Tok::QIdent ? t_[i + 2].value() : std::string(t_[i + 2].text));
        static constexpr std::string_view views[] = {"tables", "columns", "table_constraints", "constraint_column_usage",
                                                     "referential_constraints", "key_column_usage", "views",
                                                     "routines"};
        for (auto w : views)
            if (v == w) {
                o.put("compat.is_" + v);
                return i + 2;
            }
        unsupported("INFORMATION_SCHEMA." + v);
    }
    if (t.kind == Tok::Word || t.kind == Tok::QIdent) {
        static constexpr std::string_view sys[] = {"sysobjects", "sysindexes", "syscolumns", "sysconstraints",
                                                   "sysforeignkeys"};
        std::string n = t.kind == Tok::QIdent ? lower(t.value()) : lower(t.text);
        // After a dot the word is normally a column or belongs to another qualifier, so it stays
        // as written. The exception looks two tokens back for dbo, whose own unit has already been
        // dropped.
        for (auto w : sys)
            if (n == w && !(i > 0 && t_[i - 1].op(".") && !(i >= 2 && is_dbo(i - 2)))) {  // also dbo.sysobjects
                o.put("compat." + std::string(w));
                return i;
            }
        if (t.kind == Tok::Word && (t.is("sys") || t.is("master")) && op(i + 1, "."))
            unsupported("catalogue " + std::string(t.text) + "." + word_at(i + 2));
    }
    // SYSTEM_USER (no parentheses): the session's login.
    if (t.kind == Tok::Word && t.is("system_user") && !op(i + 1, "(")) {
        o.put("CAST(session_user AS varchar(128))");
        return i;
    }
    if (t.kind == Tok::Word && t.is("select")) {
        o.put("SELECT");
        size_t j = i;
        // DISTINCT or ALL comes before TOP, so it has to be printed here for TOP to be seen behind
        // it.
        if (kw(j + 1, "distinct") || kw(j + 1, "all")) {
            o.put(lower(t_[j + 1].text));
            ++j;
        }
        if (kw(j + 1, "top")) {
            j += 2;
            if (j >= e) unsupported("TOP without a number");
            if (op(j, "(")) {
                // The parentheses of TOP (n) are dropped and the count goes to limit, not to o.
                // Nothing of TOP remains in the select list.
                expr(j + 1, pair_[j], *limit);
                j = pair_[j];
            } else {
                unit(j, e, *limit, nullptr);
            }
            if (kw(j + 1, "percent")) unsupported("TOP PERCENT");
            if (kw(j + 1, "with") && kw(j + 2, "ties")) unsupported("TOP WITH TIES");
        }
        return j;
    }
    // Only WITH directly followed by a parenthesis is a hint list; WITH name AS (...) goes on as
    // ordinary words. One word that isn't a known hint refuses the statement, so nothing unknown
    // is lost silently.
    if (t.kind == Tok::Word && t.is("with") && op(i + 1, "(")) {
        size_t c = pair_[i + 1];
        for (size_t x = i + 2; x < c; ++x)
            if (!op(x, ",") && !hint_word(t_[x])) unsupported("table hint " + word_at(x));
        return c;  // table hints are dropped
    }
    if (t.kind == Tok::Word && t.is("collate")) {
        o.put("COLLATE " + collation(i + 1));
        return i + 1;
    }
    // A name before a parenthesis is either a table with hints, a call, or a keyword accepted by
    // paren_keyword. The keyword falls through and is printed as a word, and its group becomes the
    // next unit. Quoted names are never taken for keywords.
    if (op(i + 1, "(")) {
        if (hint_group(i + 1) && !(t.kind == Tok::Word && paren_keyword(t))) {
            o.put(emit_name(stored(t)));
            return pair_[i + 1];  // old-style table hint: t (NOLOCK)
        }
        if (t.kind == Tok::QIdent || !paren_keyword(t)) return call(i, o, false);
    }
    if (t.kind == Tok::QIdent) {
        o.put(emit_name(stored(t)));
        return i;
    }
    if (t.text[0] == '#') {
        o.put(emit_name(lower(t.text)));
        return i;
    }
    // PostgreSQL cuts identifiers to 63 bytes, so a longer word goes through stored() and
    // emit_name() like a quoted name and isn't printed as typed.
    if (t.text.size() > 63) {
        o.put(emit_name(stored(t)));
        return i;
    }
    o.put(t.text);
    return i;
}

// Whether the group opened at p holds nothing but hint words and commas. Empty parentheses don't
// count, or else GETDATE() would lose its parentheses as if it were a table with hints.
bool Translator::hint_group(size_t p) const {
    if (pair_[p] == p + 1) return false;
    for (size_t x = p + 1; x < pair_[p]; ++x)
        if (!op(x, ",") && !hint_word(t_[x])) return false;
    return true;
}

// Globals with a counterpart are replaced and other names starting with @@ refused, before the
// look-up of declared variables. A local variable becomes a marker cast to its declared type, so
// that PostgreSQL doesn't have to infer the type from where the marker stands.
size_t Translator::variable(size_t i, Out& o) {
    std::string v = lower(t_[i].text);
    if (v == "@@identity") o.put("compat.scope_identity()");
    else if (v == "@@spid") o.put("pg_backend_pid()");
    else if (v == "@@version") o.put("version()");
    else if (v.rfind("@@", 0) == 0) unsupported(std::string(t_[i].text));
    else {
        auto it = vars_.find(v);
        if (it == vars_.end()) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[i].text) + "\".");
        o.put("CAST(");
        o.marker(v);
        o.put("AS " + it->second + ")");
    }
    return i;
}

// An argument of a call of the routine: its text marked for the runner's conversion (translate.h).
void Translator::routine_arg(const std::string& routine, const std::string& key, size_t b, size_t e, Out& o) {
    o.sql += kArgOpen + routine + kArgKey + key + kArgText;
    expr(b, e, o);
    o.sql += kArgClose;
}

// Whether every argument is one literal, parameter marker or variable.
bool Translator::constant_args(const std::vector<std::pair<size_t, size_t>>& args) const {
    for (auto [b, e] : args)
        if (e != b + 1 || (t_[b].kind != Tok::String && t_[b].kind != Tok::Param && t_[b].kind != Tok::Var))
            return false;
    return !args.empty();
}

// Function call at i (name) with '(' at i+1.
size_t Translator::call(size_t i, Out& o, bool qualified) {
    size_t c = pair_[i + 1];
    std::string f = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
    auto args = split_commas(i + 2, c);
    auto emit_args = [&](size_t from) {
        for (size_t k = from; k < args.size(); ++k) {
            if (k > from) o.put(",");
            expr(args[k].first, args[k].second, o);
        }
    };
    // Comes before the built-ins, so dbo.len(x) calls the user's routine and isn't mapped to
    // compat.len. Its arguments are marked by position, as exec does for unnamed ones.
    if (qualified) {
        std::string routine = stored(t_[i]);
        o.put(emit_name(routine) + "(");
        for (size_t k = 0; k < args.size(); ++k) {
            if (k) o.put(",");
            routine_arg(routine, std::to_string(k), args[k].first, args[k].second, o);
        }
        o.put(")");
        return c;
    }
    if (f == "cast") {
        size_t as = npos;
        for (size_t x = i + 2; x < c; ++x) {
            // Skips groups so that only the AS of this CAST is found: in CAST(CAST(a AS int) AS
            // varchar(10)) the inner one is passed over.
            if (op(x, "(")) { x = pair_[x]; continue; }
            if (kw(x, "as")) as = x;
        }
        if (as == npos) unsupported("CAST without AS");
        size_t x = as + 1;
        TypeSpec ts = type_at(x, c);
        // type_at moves x past the type, which must reach the closing parenthesis; words left over
        // mean a type form that isn't understood.
        if (x != c) unsupported("CAST type " + word_at(x));
        conversion(ts, i + 2, as, npos, npos, o);
        return c;
    }
    if (f == "convert") {
        if (args.size() < 2) unsupported("CONVERT arguments");
        // The order is the reverse of CAST: the type comes first, then the value, then an optional
        // style. CONVERT(varchar(10), d, 120) passes 120 on as the style.
        size_t x = args[0].first;
        TypeSpec ts = type_at(x, args[0].second);
        conversion(ts, args[1].first, args[1].second, args.size() > 2 ? args[2].first : npos,
                   args.size() > 2 ? args[2].second : npos, o);
        return c;
    }
    if (f == "dateadd" || f == "datediff" || f == "datepart" || f == "datename") {
        // The date part must be one token, because it is passed on as a text literal and not
        // translated as an expression.
        if (args.empty() || args[0].second != args[0].first + 1) unsupported(f + " arguments");
        std::string part = lower(t_[args[0].first].kind == Tok::String ? t_[args[0].first].value()
                                                                        : std::string(t_[args[0].first].text));
        // A date-time argument may be a number (days since 1900-01-01, as in DATEDIFF(dd, 0, d)) or a
        // text: each goes through the conversion to datetime.
        o.put("compat." + f + "(" + literal(part));
        for (size_t k = 1; k < args.size(); ++k) {
            // DATEDIFF has dates in all places after the part; the others have one in the last
            // place only. DATEADD(dd, 1, d) becomes compat.dateadd('dd', 1,
            // compat.to_datetime(d)), with the count left alone.
            bool date_arg = f == "datediff" || k == args.size() - 1;
            o.put(date_arg ? ", compat.to_datetime(" : ",");
            expr(args[k].first, args[k].second, o);
            if (date_arg) o.put(")");
        }
        o.put(")");
        return c;
    }
    if (f == "user_name" || f == "suser_sname" || f == "suser_name" || f == "system_user") {
        o.put("CAST(session_user AS varchar(128))");
        return c;
    }
    // Keys are in lower case, to match f. A function absent from the table is refused. LOG maps to
    // ln because PostgreSQL's log with one argument has base 10.
    static const std::map<std::string_view, std::string_view> names = {
        {"count", "count"}, {"sum", "sum"}, {"min", "min"}, {"max", "max"}, {"avg", "avg"}, {"abs", "abs"},
        {"floor", "floor"}, {"ceiling", "ceiling"}, {"power", "power"}, {"sqrt", "sqrt"}, {"sign", "sign"},
        {"upper", "upper"}, {"lower", "lower"}, {"ltrim", "ltrim"}, {"rtrim", "rtrim"}, {"left", "left"},
        {"right", "right"}, {"substring", "compat.substring"}, {"reverse", "reverse"}, {"coalesce", "coalesce"},
        {"nullif", "nullif"}, {"exp", "exp"}, {"log10", "log10"}, {"log", "ln"}, {"ascii", "ascii"},
        {"unicode", "ascii"}, {"isnull", "coalesce"}, {"char", "chr"}, {"nchar", "chr"},
        {"len", "compat.len"}, {"datalength", "compat.datalength"}, {"charindex", "compat.charindex"},
        {"patindex", "compat.patindex"}, {"replace", "compat.replace"}, {"str", "compat.str"},
        {"space", "compat.space"}, {"replicate", "compat.replicate"}, {"isnumeric", "compat.isnumeric"},
        {"isdate", "compat.isdate"}, {"year", "compat.year"}, {"month", "compat.month"}, {"day", "compat.day"},
        {"object_id", "compat.object_id"}, {"objectproperty", "compat.objectproperty"},
        {"object_definition", "compat.object_definition"},
        {"scope_identity", "compat.scope_identity"}, {"ident_current", "compat.ident_current"},
        {"getdate", "compat.getdate"}, {"current_timestamp", "compat.getdate"}, {"newid", "gen_random_uuid"},
        {"db_name", "current_database"}, {"round", "compat.round"}, {"col_length", "compat.col_length"},
        {"stuff", "compat.stuff"}, {"row_number", "row_number"}, {"rank", "rank"}};
    auto it = names.find(f);
    if (it == names.end()) unsupported("function " + f);
    if (f == "object_id" && !no_subqueries_ && constant_args(args)) {
        // A subquery of constants is worked out once per statement; the call alone would be made
        // again for every index scan that the id reaches, each a look-up of the name.
        o.put("(SELECT compat.object_id(");
        emit_args(0);
        o.put("))");
        return c;
    }
    o.put(std::string(it->second) + "(");
    if (f == "count" && args.size() == 1 && op(args[0].first, "*") && args[0].second == args[0].first + 1) {
        o.put("*)");
        return c;
    }
    emit_args(0);
    o.put(")");
    return c;
}

// CAST/CONVERT with SQL Server's rules: x at [xb, xe), style at [sb, se) when given.
void Translator::conversion(const TypeSpec& ts, size_t xb, size_t xe, size_t sb, size_t se, Out& o) {
    const std::string& n = ts.name;
    auto x = [&] { expr(xb, xe, o); };
    if (n == "int" || n == "integer" || n == "smallint" || n == "bigint" || n == "tinyint") {
        // bigint has its own function, so its values don't have to pass through int. The smaller
        // types go through to_int and are then narrowed by a cast, as in CAST(compat.to_int(x) AS
        // smallint).
        if (n == "bigint") o.put("compat.to_bigint(");
        else o.put(n == "int" || n == "integer" ? "compat.to_int(" : "CAST(compat.to_int(");
        x();
        if (n == "smallint") o.put(") AS smallint)");
        else if (n == "tinyint") o.put(") AS compat.tinyint)");
        else o.put(")");
        return;
    }
    if (n == "char" || n == "varchar" || n == "nchar" || n == "nvarchar" || n == "character") {
        TypeSpec t2 = ts;
        // Without a length, CAST and CONVERT use 30 on SQL Server, so CAST(a AS varchar) is
        // treated as varchar(30). The default is set on a copy, as ts belongs to the caller.
        if (t2.args.empty()) t2.args.push_back("30");
        std::string pt = pg_type(t2);
        o.put("CAST(compat.to_text(");
        x();
        if (sb != npos) {
            o.put(",");
            expr(sb, se, o);
        }
        o.put(") AS " + pt + ")");
        return;
    }
    if (n == "datetime" || n == "smalldatetime") {
        o.put("CAST(compat.to_datetime(");
        x();
        if (sb != npos) {
            o.put(",");
            expr(sb, se, o);
        }
        o.put(") AS " + pg_type(ts) + ")");
        return;
    }
    if (n == "float" || n == "real" || n == "double precision") {
        // A date-time converts to its days since 1900-01-01.
        std::string pt = pg_type(ts);
        // to_float is enough when the target is double precision; any other result of pg_type
        // needs a cast round it. The closing below repeats the same test to keep the parentheses
        // matched.
        o.put(pt == "double precision" ? "compat.to_float(" : "CAST(compat.to_float(");
        x();
        o.put(pt == "double precision" ? ")" : ") AS " + pt + ")");
        return;
    }
    if (n == "bit") {
        o.put("compat.to_bit(");
        x();
        o.put(")");
        return;
    }
    if (n == "numeric" || n == "decimal" || n == "dec" || n == "money" || n == "smallmoney") {
        // A text converts to a number only in the forms SQL Server takes for it.
        o.put("CAST(compat.to_numeric(");
        x();
        o.put(") AS " + pg_type(ts) + ")");
        return;
    }
    // Types without a rule above get PostgreSQL's own cast, with only the type name translated.
    o.put("CAST(");
    x();
    o.put("AS " + pg_type(ts) + ")");
}

}  // namespace standin::translation
