// T-SQL to PostgreSQL: the statement splitter and rewriter. It works on the token list of the batch
// by index ranges [b, e); parentheses are paired once up front so that every clause can be skipped
// as a unit.
#include "platform/standin/translate.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/standin/tokenizer.h"

namespace standin {

namespace {

constexpr size_t npos = size_t(-1);

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return r;
}

std::string literal(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

bool simple_name(std::string_view s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (unsigned char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Words after which a parenthesis opens a clause, not a function call.
bool paren_keyword(const Token& t) {
    static constexpr std::string_view k[] = {
        "in", "exists", "values", "over", "as", "any", "all", "some", "not", "and", "or", "on", "using", "then",
        "when", "else", "case", "from", "where", "join", "is", "between", "like", "select", "by", "set", "into",
        "with", "union", "except", "intersect", "distinct", "return", "if", "while", "escape", "having", "apply"};
    for (auto w : k)
        if (t.is(w)) return true;
    return false;
}

bool start_keyword(const Token& t) {
    static constexpr std::string_view k[] = {
        "select", "insert", "update", "delete", "create", "alter", "drop", "exec", "execute", "if", "begin",
        "declare", "set", "print", "truncate", "grant", "revoke", "commit", "rollback", "return", "raiserror",
        "while", "use", "end", "else"};
    for (auto w : k)
        if (t.is(w)) return true;
    return false;
}

bool object_kind(const Token& t) {
    static constexpr std::string_view k[] = {"table", "view", "index", "proc", "procedure", "function",
                                             "trigger", "login", "user", "role", "schema", "database",
                                             "statistics", "default", "rule", "type", "synonym"};
    for (auto w : k)
        if (t.is(w)) return true;
    return false;
}

// Hints such as WITH (NOLOCK): they change locking only, which the stand-in does not copy.
bool hint_word(const Token& t) {
    static constexpr std::string_view k[] = {"nolock", "readuncommitted", "readcommitted", "rowlock", "updlock",
                                             "holdlock", "tablock", "tablockx", "paglock", "readpast", "xlock",
                                             "serializable", "repeatableread", "nowait", "index", "noexpand"};
    for (auto w : k)
        if (t.is(w)) return true;
    return false;
}

uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Out {
    std::string sql;
    std::vector<std::string> params;

    void put(std::string_view s) {
        if (s.empty()) return;
        if (!sql.empty()) {
            char last = sql.back();
            char first = s[0];
            bool glue = last == '(' || last == '.' || last == ' ' || first == ')' || first == ',' || first == '.';
            if (!glue) sql += ' ';
        }
        sql += s;
    }
    void marker(std::string name) {
        put("?");
        params.push_back(std::move(name));
    }
};

struct TypeSpec {
    std::string name;               // lower case T-SQL name
    std::vector<std::string> args;  // lower case: numbers or "max"
};

struct Src {  // one table source of a FROM clause
    size_t b = 0, e = 0;        // the source with its alias and hints
    std::string name, alias;    // stored names
    std::string join = ",";     // "," "inner" "left" "right" "full" "cross"
    size_t on_b = 0, on_e = 0;  // ON condition
    bool derived = false;
};

struct Like {
    size_t lb, op, neg, re, esc;
};

class Translator {
public:
    explicit Translator(std::string_view src) : src_(src), t_(tokenize(src)), pair_(t_.size(), npos) {
        std::vector<size_t> stack;
        for (size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].op("(")) stack.push_back(i);
            else if (t_[i].op(")")) {
                if (stack.empty()) throw Unsupported("unbalanced parentheses");
                pair_[i] = stack.back();
                pair_[stack.back()] = i;
                stack.pop_back();
            }
        }
        if (!stack.empty()) throw Unsupported("unbalanced parentheses");
    }

    std::vector<Statement> run() {
        std::vector<Statement> out;
        size_t i = 0;
        while (i < t_.size()) {
            if (t_[i].op(";")) { ++i; continue; }
            statement(i, t_.size(), out, i == 0);
        }
        return out;
    }

private:
    std::string_view src_;
    std::vector<Token> t_;
    std::vector<size_t> pair_;
    std::map<std::string, std::string> vars_;                 // declared variables and their types
    std::vector<std::pair<std::string, std::string>> longs_;  // long names met in the statement

    // ---- token helpers
    bool kw(size_t i, std::string_view w) const { return i < t_.size() && t_[i].is(w); }
    bool op(size_t i, std::string_view o) const { return i < t_.size() && t_[i].op(o); }
    [[noreturn]] void unsupported(const std::string& what) const { throw Unsupported("not supported by the stand-in: " + what); }
    std::string word_at(size_t i) const { return i < t_.size() ? std::string(t_[i].text) : std::string("end of batch"); }

    // Index of the first token at depth 0 in [b, e) that is the keyword w, or npos.
    size_t find_kw(size_t b, size_t e, std::string_view w) const {
        for (size_t i = b; i < e; ++i) {
            if (t_[i].op("(")) { i = pair_[i]; continue; }
            if (t_[i].is(w)) return i;
        }
        return npos;
    }
    std::vector<std::pair<size_t, size_t>> split_commas(size_t b, size_t e) const {
        std::vector<std::pair<size_t, size_t>> r;
        size_t s = b;
        for (size_t i = b; i < e; ++i) {
            if (t_[i].op("(")) { i = pair_[i]; continue; }
            if (t_[i].op(",")) {
                if (s == i) unsupported("an empty item in a list");
                r.push_back({s, i});
                s = i + 1;
            }
        }
        if (s < e) r.push_back({s, e});
        else if (!r.empty()) unsupported("an empty item in a list");
        return r;
    }

    // ---- names
    std::string stored(const Token& t) {
        std::string v = t.kind == Tok::QIdent ? t.value() : std::string(t.text);
        std::string p = pg_name(v);
        if (p.size() != lower(v).size()) longs_.push_back({p, lower(v)});
        return p;
    }
    static std::string quoted(const std::string& stored_name) {
        if (simple_name(stored_name)) return stored_name;
        std::string r = "\"";
        for (char c : stored_name) {
            r += c;
            if (c == '"') r += '"';
        }
        return r + "\"";
    }
    bool is_dbo(size_t i) const {
        return i + 1 < t_.size() && t_[i + 1].op(".") &&
               ((t_[i].kind == Tok::Word && t_[i].is("dbo")) || (t_[i].kind == Tok::QIdent && lower(t_[i].value()) == "dbo"));
    }
    bool name_token(size_t i) const { return i < t_.size() && (t_[i].kind == Tok::Word || t_[i].kind == Tok::QIdent); }
    // An object name ([db.][dbo.]name); gives the stored name and moves i past it.
    std::string object_name(size_t& i, size_t e) {
        if (i + 3 < e && name_token(i) && op(i + 1, ".") && op(i + 2, ".")) i += 3;  // db..name
        if (i + 2 < e && name_token(i) && op(i + 1, ".") && is_dbo(i + 2)) i += 2;  // db.dbo.name
        if (is_dbo(i)) i += 2;
        if (i >= e || !name_token(i)) unsupported("a name expected at " + word_at(i));
        return stored(t_[i++]);
    }
    // A name in the emitted text: temp tables (#t) and other unusual names are quoted.
    static std::string emit_name(const std::string& s) { return quoted(s); }

    // ---- statement extent
    size_t scan_end(size_t b, size_t e) const {
        const Token& k = t_[b];
        bool alter_table = k.is("alter") && kw(b + 1, "table");
        bool seen_select = false, seen_set = false;
        int cases = 0;
        for (size_t j = b + 1; j < e; ++j) {
            const Token& x = t_[j];
            if (x.op("(")) { j = pair_[j]; continue; }
            if (x.op(";")) return j;
            if (x.kind != Tok::Word) continue;
            if (x.is("case")) { ++cases; continue; }
            if (x.is("end")) {
                if (cases) { --cases; continue; }
                return j;
            }
            if (cases) continue;
            if (x.is("values")) seen_select = true;
            if (!start_keyword(x)) continue;
            const Token& prev = t_[j - 1];
            if (x.is("select")) {
                if (prev.is("union") || prev.is("all") || prev.is("except") || prev.is("intersect")) continue;
                if (k.is("insert") && !seen_select) { seen_select = true; continue; }
                if (k.is("grant") || k.is("revoke")) continue;
                return j;
            }
            if (x.is("update") || x.is("delete") || x.is("insert")) {
                // ON DELETE CASCADE / ON UPDATE SET NULL inside a key definition
                if (prev.is("on") && (kw(j + 1, "cascade") || kw(j + 1, "set") || kw(j + 1, "no"))) continue;
                if (k.is("grant") || k.is("revoke")) continue;
                return j;
            }
            if (x.is("set")) {
                if (prev.is("update") || prev.is("delete")) continue;
                if (k.is("update") && !seen_set) { seen_set = true; continue; }
                return j;
            }
            if (x.is("if") && kw(j + 1, "exists") && object_kind(prev)) continue;
            if (x.is("if") && kw(j + 1, "not") && prev.is("table")) continue;
            if (alter_table && x.is("alter") && kw(j + 1, "column")) continue;
            if (alter_table && x.is("drop") && !(j + 1 < e && object_kind(t_[j + 1]))) continue;
            if ((x.is("exec") || x.is("execute")) && (k.is("grant") || k.is("revoke"))) continue;
            return j;
        }
        return e;
    }

    // PostgreSQL-form text (routine bodies, DO blocks, triggers that execute a function): up to the
    // next ';' at depth 0, or npos when the statement is not in that form.
    size_t pg_form_end(size_t b, size_t e) const {
        size_t j = b;
        bool dollar = false, language = false, exec_fn = false;
        for (; j < e; ++j) {
            if (t_[j].op("(")) { j = pair_[j]; continue; }
            if (t_[j].op(";")) break;
            if (t_[j].kind == Tok::Dollar) dollar = true;
            if (t_[j].is("language")) language = true;
            if (t_[j].is("execute") && (kw(j + 1, "function") || kw(j + 1, "procedure"))) exec_fn = true;
        }
        bool creates_routine = false;
        size_t c = b + 1;
        if (kw(c, "or") && kw(c + 1, "replace")) c += 2;
        if (kw(c, "constraint")) ++c;
        if (kw(b, "create") && (kw(c, "function") || kw(c, "procedure") || kw(c, "trigger"))) creates_routine = true;
        if (kw(b, "do") && dollar) return j;
        if (creates_routine && (dollar || language || exec_fn)) return j;
        if (!creates_routine && dollar) return j;
        if (kw(b, "drop") && kw(b + 1, "trigger")) {
            for (size_t x = b; x < j; ++x)
                if (t_[x].is("on")) return j;
        }
        if (kw(b, "drop") && (kw(b + 1, "function") || kw(b + 1, "procedure"))) {
            for (size_t x = b; x < j; ++x)
                if (t_[x].op("(")) return j;
        }
        return npos;
    }

    Statement passthrough(size_t b, size_t e) const {
        Statement s;
        size_t from = t_[b].pos;
        for (size_t i = b; i < e; ++i) {
            if (t_[i].kind != Tok::Param) continue;
            s.sql.append(src_.substr(from, t_[i].pos - 1 - from));
            s.sql += '?';
            s.params.emplace_back(t_[i].text);
            from = t_[i].pos + t_[i].text.size();
        }
        size_t end = t_[e - 1].pos + t_[e - 1].text.size();
        s.sql.append(src_.substr(from, end - from));
        return s;
    }

    // ---- statements
    void statement(size_t& i, size_t e, std::vector<Statement>& out, bool first_in_batch) {
        while (i < e && t_[i].op(";")) ++i;
        if (i >= e) unsupported("a statement expected at end of batch");
        const Token& k = t_[i];
        if (k.kind != Tok::Word) unsupported("statement starting with " + std::string(k.text));
        longs_.clear();
        size_t pe = pg_form_end(i, e);
        if (pe != npos) {
            if (op(pe, ";")) ++pe;
            out.push_back(passthrough(i, pe));
            i = pe;
            return;
        }
        if (k.is("if")) return if_statement(i, e, out);
        if (k.is("begin")) {
            if (kw(i + 1, "tran") || kw(i + 1, "transaction") || kw(i + 1, "distributed")) {
                i += kw(i + 1, "distributed") ? 3 : 2;
                if (i < e && t_[i].kind == Tok::Word && !start_keyword(t_[i]) && !t_[i].is("with")) ++i;  // name
                out.push_back(kind(Statement::Kind::Begin));
                return;
            }
            if (kw(i + 1, "try") || kw(i + 1, "catch")) unsupported("BEGIN TRY/CATCH");
            Statement blk = kind(Statement::Kind::Block);
            ++i;
            while (i < e && !kw(i, "end")) {
                if (t_[i].op(";")) { ++i; continue; }
                statement(i, e, blk.body, false);
            }
            if (i >= e) unsupported("BEGIN without END");
            ++i;
            out.push_back(std::move(blk));
            return;
        }
        if (k.is("commit") || k.is("rollback")) {
            bool commit = k.is("commit");
            ++i;
            if (kw(i, "tran") || kw(i, "transaction") || kw(i, "work")) ++i;
            if (i < e && t_[i].kind == Tok::Word && !start_keyword(t_[i])) ++i;
            out.push_back(kind(commit ? Statement::Kind::Commit : Statement::Kind::Rollback));
            return;
        }
        if (k.is("end")) unsupported("END without BEGIN");
        if (k.is("else")) unsupported("ELSE without IF");
        if (k.is("create") && (is_tsql_routine(i + 1) || kw(i + 1, "view") ||
                               (kw(i + 1, "or") && (kw(i + 3, "view"))))) {
            // A view or routine takes the rest of the batch, as on SQL Server.
            create(i, e, out);
            i = e;
            return;
        }
        if (k.is("alter") && (kw(i + 1, "view") || is_tsql_routine(i + 1))) {
            alter(i, e, out);
            i = e;
            return;
        }
        size_t end = scan_end(i, e);
        simple(i, end, out, first_in_batch);
        i = end;
    }

    bool is_tsql_routine(size_t i) const {
        return kw(i, "proc") || kw(i, "procedure") || kw(i, "function") || kw(i, "trigger");
    }
    static Statement kind(Statement::Kind k) {
        Statement s;
        s.kind = k;
        return s;
    }
    // One variable set from the expression of tokens [b, e): "SELECT <expr>", run by the batch runner.
    Statement assign(const std::string& var, size_t b, size_t e) {
        Statement a = kind(Statement::Kind::Assign);
        a.targets.push_back(var);
        Out o;
        o.put("SELECT");
        expr(b, e, o);
        a.sql = std::move(o.sql);
        a.params = std::move(o.params);
        return a;
    }
    void note_longs(std::vector<Statement>& out) {
        for (auto& [p, full] : longs_) {
            Statement s;
            s.sql = "CALL compat.note_long_name(" + literal(p) + ", " + literal(full) + ")";
            out.push_back(std::move(s));
        }
        longs_.clear();
    }

    void if_statement(size_t& i, size_t e, std::vector<Statement>& out) {
        Statement s = kind(Statement::Kind::If);
        size_t cb = i + 1, ce = cb;
        for (; ce < e; ++ce) {
            if (t_[ce].op("(")) { ce = pair_[ce]; continue; }
            if (t_[ce].kind == Tok::Word && start_keyword(t_[ce])) break;
        }
        if (ce == cb || ce >= e) unsupported("IF without a statement");
        Out o;
        size_t x = cb;
        bool negate = false;
        if (kw(x, "not") && kw(x + 1, "exists")) { negate = true; ++x; }
        if (kw(x, "exists") && op(x + 1, "(") && pair_[x + 1] + 1 == ce) {
            o.put("SELECT EXISTS (");
            expr(x + 2, pair_[x + 1], o);
            o.put(")");
            s.negate = negate;
        } else {
            o.put("SELECT CASE WHEN");
            expr(cb, ce, o);
            o.put("THEN 1 ELSE 0 END");
        }
        s.sql = std::move(o.sql);
        s.params = std::move(o.params);
        i = ce;
        statement(i, e, s.body, false);
        while (i < e && t_[i].op(";")) ++i;
        if (kw(i, "else")) {
            ++i;
            statement(i, e, s.alt, false);
        }
        out.push_back(std::move(s));
    }

    void simple(size_t b, size_t e, std::vector<Statement>& out, bool first_in_batch) {
        const Token& k = t_[b];
        if (k.is("select")) return select(b, e, out);
        if (k.is("insert")) return insert(b, e, out);
        if (k.is("update")) return update(b, e, out);
        if (k.is("delete")) return del(b, e, out);
        if (k.is("create")) return create(b, e, out);
        if (k.is("alter")) return alter(b, e, out);
        if (k.is("drop")) return drop(b, e, out);
        if (k.is("exec") || k.is("execute")) return exec(b + 1, e, out);
        if (k.is("truncate")) {
            size_t i = b + 1;
            if (kw(i, "table")) ++i;
            std::string n = object_name(i, e);
            push(out, "TRUNCATE TABLE " + emit_name(n) + " RESTART IDENTITY");
            return;
        }
        if (k.is("set")) return set(b, e, out);
        if (k.is("declare")) return declare(b, e, out);
        if (k.is("print")) { out.push_back(kind(Statement::Kind::NoOp)); return; }
        if (k.is("return")) { out.push_back(kind(Statement::Kind::Return)); return; }
        if (k.is("raiserror")) return raiserror(b, e, out);
        if (first_in_batch && !start_keyword(k) && !paren_keyword(k)) return exec(b, e, out);
        unsupported("statement " + std::string(k.text));
    }

    void push(std::vector<Statement>& out, std::string sql, std::vector<std::string> params = {}) {
        Statement s;
        s.sql = std::move(sql);
        s.params = std::move(params);
        out.push_back(std::move(s));
    }
    void push(std::vector<Statement>& out, Out& o) { push(out, std::move(o.sql), std::move(o.params)); }

    void select(size_t b, size_t e, std::vector<Statement>& out) {
        size_t j = b + 1;
        if (kw(j, "distinct") || kw(j, "all")) ++j;
        if (j < e && t_[j].kind == Tok::Var && op(j + 1, "=") && t_[j].text[1] != '@') return select_assign(j, e, out);
        size_t from = find_kw(b, e, "from");
        size_t into = find_kw(b, from == npos ? e : from, "into");
        Out o;
        if (into != npos) {
            size_t n = into + 1;
            std::string name = object_name(n, e);
            o.put(name[0] == '#' ? "CREATE TEMP TABLE" : "CREATE TABLE");
            o.put(emit_name(name));
            o.put("AS");
            expr(b, e, o, into, n);
            push(out, o);
            note_longs(out);
            return;
        }
        expr(b, e, o);
        push(out, o);
    }

    void select_assign(size_t j, size_t e, std::vector<Statement>& out) {
        Statement s = kind(Statement::Kind::Assign);
        s.keep_when_empty = true;
        size_t from = find_kw(j, e, "from");
        size_t list_end = from == npos ? e : from;
        for (size_t x : {find_kw(j, e, "where"), find_kw(j, e, "order"), find_kw(j, e, "group")})
            if (x != npos && x < list_end) list_end = x;
        Out o;
        o.put("SELECT");
        bool first = true;
        for (auto [ib, ie] : split_commas(j, list_end)) {
            if (!(t_[ib].kind == Tok::Var && op(ib + 1, "="))) unsupported("a SELECT that both assigns variables and returns rows");
            std::string v = lower(t_[ib].text);
            if (!vars_.count(v)) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[ib].text) + "\".");
            s.targets.push_back(v);
            if (!first) o.put(",");
            first = false;
            expr(ib + 2, ie, o);
        }
        if (list_end < e) expr(list_end, e, o);
        s.sql = std::move(o.sql);
        s.params = std::move(o.params);
        out.push_back(std::move(s));
    }

    void insert(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (kw(i, "into")) ++i;
        if (kw(i, "top")) unsupported("INSERT TOP");
        Out o;
        o.put("INSERT INTO");
        std::string table = object_name(i, e);
        o.put(emit_name(table));
        size_t insert_at = o.sql.size();
        bool listed = false;
        if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
        if (op(i, "(") && !kw(i + 1, "select")) {
            listed = true;
            size_t c = pair_[i];
            o.put("(");
            bool first = true;
            for (auto [cb, ce] : split_commas(i + 1, c)) {
                if (ce != cb + 1 || !name_token(cb)) unsupported("column list of INSERT");
                if (!first) o.put(",");
                first = false;
                o.put(emit_name(stored(t_[cb])));
            }
            o.put(")");
            i = c + 1;
        }
        if (kw(i, "exec") || kw(i, "execute")) unsupported("INSERT ... EXEC");
        if (kw(i, "default") && kw(i + 1, "values")) {
            o.put("DEFAULT VALUES");
            listed = true;
            i += 2;
        }
        if (i < e) expr(i, e, o);
        push(out, o);
        if (!listed) {
            out.back().insert_table = table;
            out.back().insert_at = insert_at;
        }
    }

    // FROM clause sources.
    std::vector<Src> from_sources(size_t b, size_t e) {
        std::vector<Src> r;
        size_t i = b;
        std::string join = ",";
        while (i < e) {
            Src s;
            s.join = join;
            s.b = i;
            if (op(i, "(")) {
                s.derived = true;
                i = pair_[i] + 1;
            } else {
                s.name = object_name(i, e);
                if (op(i, "(")) unsupported("table-valued function in UPDATE/DELETE ... FROM");
            }
            auto skip_hint = [&] {
                if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
                else if (op(i, "(") && i + 1 < e && hint_word(t_[i + 1])) i = pair_[i] + 1;
            };
            skip_hint();
            if (kw(i, "as")) ++i;
            if (i < e && name_token(i) && !(t_[i].kind == Tok::Word && (paren_keyword(t_[i]) || t_[i].is("inner") ||
                                                                      t_[i].is("left") || t_[i].is("right") ||
                                                                      t_[i].is("full") || t_[i].is("cross"))))
                s.alias = stored(t_[i++]);
            skip_hint();
            s.e = i;
            if (kw(i, "on")) {
                s.on_b = ++i;
                for (; i < e; ++i) {
                    if (t_[i].op("(")) { i = pair_[i]; continue; }
                    if (t_[i].op(",") || kw(i, "join") || kw(i, "inner") || kw(i, "left") || kw(i, "right") ||
                        kw(i, "full") || kw(i, "cross"))
                        break;
                }
                s.on_e = i;
            }
            r.push_back(s);
            if (i >= e) break;
            if (op(i, ",")) { join = ","; ++i; continue; }
            join = kw(i, "join") ? "inner" : lower(t_[i].text);
            if (kw(i, "cross") && kw(i + 1, "apply")) unsupported("CROSS APPLY");
            while (i < e && !kw(i, "join")) ++i;
            ++i;
        }
        return r;
    }

    // UPDATE/DELETE with a FROM clause that names the target: the target is taken out of the join and
    // the join conditions move to WHERE (inner joins), or the target is matched by row (outer joins).
    void from_rewrite(const std::string& target, size_t fb, size_t fe, size_t wb, size_t we, Out& o,
                      const std::string& from_word, std::string& head) {
        auto srcs = from_sources(fb, fe);
        int ti = -1;
        for (size_t k = 0; k < srcs.size(); ++k)
            if (srcs[k].alias == target || (srcs[k].alias.empty() && srcs[k].name == target)) { ti = int(k); break; }
        if (ti < 0)
            for (size_t k = 0; k < srcs.size(); ++k)
                if (srcs[k].name == target) { ti = int(k); break; }
        bool outer = false;
        for (auto& s : srcs)
            if (s.join != "," && s.join != "inner") outer = true;
        if (ti < 0) {
            head = emit_name(target);
            o.put(from_word);
            expr(fb, fe, o);
            if (wb < we) {
                o.put("WHERE");
                expr(wb, we, o);
            }
            return;
        }
        const Src& t = srcs[ti];
        if (t.derived) unsupported("UPDATE/DELETE of a derived table");
        if (outer) {
            std::string ref = t.alias.empty() ? t.name : t.alias;
            head = emit_name(t.name) + " AS compat_target";
            o.put(from_word);
            expr(fb, fe, o);
            o.put("WHERE compat_target.ctid = " + emit_name(ref) + ".ctid");
            if (wb < we) {
                o.put("AND (");
                expr(wb, we, o);
                o.put(")");
            }
            return;
        }
        head = emit_name(t.name) + (t.alias.empty() ? "" : " AS " + emit_name(t.alias));
        bool any = false;
        for (size_t k = 0; k < srcs.size(); ++k) {
            if (int(k) == ti) continue;
            o.put(any ? "," : from_word);
            any = true;
            expr(srcs[k].b, srcs[k].e, o);
        }
        bool where = false;
        for (auto& s : srcs) {
            if (s.on_b == s.on_e) continue;
            o.put(where ? "AND (" : "WHERE (");
            where = true;
            expr(s.on_b, s.on_e, o);
            o.put(")");
        }
        if (wb < we) {
            o.put(where ? "AND (" : "WHERE (");
            expr(wb, we, o);
            o.put(")");
        }
    }

    void update(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (kw(i, "top")) unsupported("UPDATE TOP");
        std::string target = object_name(i, e);
        if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
        if (!kw(i, "set")) unsupported("UPDATE without SET");
        size_t sb = i + 1;
        size_t from = find_kw(sb, e, "from");
        size_t where = find_kw(from == npos ? sb : from, e, "where");
        size_t se = from != npos ? from : (where != npos ? where : e);
        Out sets;
        bool first = true;
        if (sb >= se) unsupported("UPDATE without assignments");
        for (auto [ab, ae] : split_commas(sb, se)) {
            size_t eq = ab;
            while (eq < ae && !t_[eq].op("=")) ++eq;
            if (eq >= ae || eq == ab || !name_token(eq - 1)) unsupported("SET clause of UPDATE");
            if (t_[ab].kind == Tok::Var) unsupported("variable assignment in UPDATE");
            if (!first) sets.put(",");
            first = false;
            sets.put(emit_name(stored(t_[eq - 1])));
            sets.put("=");
            expr(eq + 1, ae, sets);
        }
        Out o;
        std::string head = emit_name(target);
        Out rest;
        if (from != npos) {
            from_rewrite(target, from + 1, where == npos ? e : where, where == npos ? e : where + 1, e, rest, "FROM",
                         head);
        } else if (where != npos) {
            rest.put("WHERE");
            expr(where + 1, e, rest);
        }
        o.put("UPDATE " + head + " SET");
        append(o, sets);
        append(o, rest);
        push(out, o);
    }

    static void append(Out& o, Out& part) {
        o.put(part.sql);
        for (auto& p : part.params) o.params.push_back(p);
    }

    void del(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (kw(i, "top")) unsupported("DELETE TOP");
        if (kw(i, "from")) ++i;
        std::string target = object_name(i, e);
        if (kw(i, "with") && op(i + 1, "(")) i = pair_[i + 1] + 1;
        size_t from = kw(i, "from") ? i : npos;
        size_t where = find_kw(from == npos ? i : from, e, "where");
        Out o, rest;
        std::string head = emit_name(target);
        if (from != npos) {
            from_rewrite(target, from + 1, where == npos ? e : where, where == npos ? e : where + 1, e, rest, "USING",
                         head);
        } else {
            if (where != npos) {
                rest.put("WHERE");
                expr(where + 1, e, rest);
            } else if (i < e) {
                unsupported("DELETE clause " + word_at(i));
            }
        }
        o.put("DELETE FROM " + head);
        append(o, rest);
        push(out, o);
    }

    // ---- types
    TypeSpec type_at(size_t& i, size_t e) {
        if (is_dbo(i)) i += 2;
        if (i >= e || !name_token(i)) unsupported("a type expected at " + word_at(i));
        TypeSpec ts;
        ts.name = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
        ++i;
        if ((ts.name == "double" && kw(i, "precision")) || (ts.name == "char" && kw(i, "varying")) ||
            (ts.name == "national" && (kw(i, "char") || kw(i, "character")))) {
            ts.name += " " + lower(t_[i].text);
            ++i;
        }
        if (op(i, "(")) {
            size_t c = pair_[i];
            for (auto [ab, ae] : split_commas(i + 1, c)) {
                if (ae != ab + 1) unsupported("type arguments of " + ts.name);
                ts.args.push_back(lower(t_[ab].text));
            }
            i = c + 1;
        }
        return ts;
    }

    // PostgreSQL type for a T-SQL one; *text says whether it is a character type (gets a collation).
    std::string pg_type(const TypeSpec& ts, bool* text = nullptr) {
        auto arg = [&](size_t k, const char* dflt) { return k < ts.args.size() ? ts.args[k] : std::string(dflt); };
        auto len = [&](const char* pg, const char* dflt) {
            std::string a = arg(0, dflt);
            if (a == "max") return std::string(pg);
            return std::string(pg) + "(" + a + ")";
        };
        bool t = false;
        std::string r;
        const std::string& n = ts.name;
        if (n == "char" || n == "character" || n == "nchar" || n == "national char" || n == "national character") {
            r = len("char", "1");
            t = true;
        } else if (n == "varchar" || n == "nvarchar" || n == "char varying") {
            r = len("varchar", "1");
            t = true;
        } else if (n == "sysname") {
            r = "varchar(128)";
            t = true;
        } else if (n == "text") {
            r = "text";
            t = true;
        } else if (n == "ntext") {
            r = "compat.ntext";
            t = true;
        } else if (n == "int" || n == "integer") r = "integer";
        else if (n == "smallint") r = "smallint";
        else if (n == "bigint") r = "bigint";
        else if (n == "tinyint") r = "compat.tinyint";
        else if (n == "bit") r = "compat.bit";
        else if (n == "numeric" || n == "decimal" || n == "dec") r = "numeric(" + arg(0, "18") + "," + arg(1, "0") + ")";
        else if (n == "money") r = "compat.money";
        else if (n == "smallmoney") r = "compat.smallmoney";
        else if (n == "float") r = (!ts.args.empty() && std::atoi(ts.args[0].c_str()) <= 24) ? "real" : "double precision";
        else if (n == "double precision") r = "double precision";
        else if (n == "real") r = "real";
        else if (n == "datetime") r = "compat.datetime";
        else if (n == "smalldatetime") r = "compat.smalldatetime";
        else if (n == "datetime2") r = "timestamp(" + arg(0, "6") + ")";
        else if (n == "date") r = "date";
        else if (n == "time") r = "time";
        else if (n == "image") r = "compat.image";
        else if (n == "varbinary" || n == "binary") r = "bytea";
        else if (n == "uniqueidentifier") r = "uuid";
        else unsupported("type " + n);
        if (text) *text = t;
        return r;
    }

    std::string collation(size_t i) {
        if (i >= t_.size() || !name_token(i)) unsupported("collation name expected");
        std::string c = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
        if (c == "lithuanian_ci_as") return "compat.\"Lithuanian_CI_AS\"";
        if (c == "cyrillic_general_ci_as") return "compat.\"Cyrillic_General_CI_AS\"";
        if (c == "database_default") return "compat.\"Lithuanian_CI_AS\"";
        unsupported("collation " + std::string(t_[i].text));
    }
    static std::string coll_name(const std::string& pg) {  // compat."X" -> X
        return pg.substr(8, pg.size() - 9);
    }

    // ---- CREATE
    void create(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        bool or_replace = false;
        if (kw(i, "or") && (kw(i + 1, "alter") || kw(i + 1, "replace"))) { or_replace = true; i += 2; }
        if (kw(i, "table")) return create_table(i + 1, e, out);
        if (kw(i, "view")) return create_view(i + 1, e, out, or_replace);
        size_t x = i;
        bool unique = false, clustered = false;
        if (kw(x, "unique")) { unique = true; ++x; }
        if (kw(x, "clustered")) { clustered = true; ++x; }
        else if (kw(x, "nonclustered")) ++x;
        if (kw(x, "index")) return create_index(x + 1, e, out, unique, clustered);
        if (is_tsql_routine(i)) unsupported("CREATE " + lower(t_[i].text) + " in T-SQL form (the stand-in takes these in PL/pgSQL)");
        unsupported("CREATE " + word_at(i));
    }

    void create_view(size_t i, size_t e, std::vector<Statement>& out, bool or_replace) {
        std::string name = object_name(i, e);
        Out o;
        o.put(or_replace ? "CREATE OR REPLACE VIEW" : "CREATE VIEW");
        o.put(emit_name(name));
        if (op(i, "(")) {
            size_t c = pair_[i];
            o.put("(");
            bool first = true;
            for (auto [cb, ce] : split_commas(i + 1, c)) {
                if (!first) o.put(",");
                first = false;
                o.put(emit_name(stored(t_[cb])));
                (void)ce;
            }
            o.put(")");
            i = c + 1;
        }
        if (kw(i, "with")) unsupported("view options WITH " + word_at(i + 1));
        if (!kw(i, "as")) unsupported("CREATE VIEW without AS");
        o.put("AS");
        expr(i + 1, e, o);
        push(out, o);
        note_longs(out);
    }

    size_t skip_storage(size_t i, size_t e) const {
        for (;;) {
            if (kw(i, "with") && op(i + 1, "(")) { i = pair_[i + 1] + 1; continue; }
            if (kw(i, "with") && kw(i + 1, "fillfactor")) { i += 4; continue; }
            if ((kw(i, "on") || kw(i, "textimage_on")) && i + 1 < e && name_token(i + 1)) { i += 2; continue; }
            return i;
        }
    }

    std::string column_list(size_t b, size_t e, std::vector<std::string>* names = nullptr,
                            std::vector<bool>* desc = nullptr) {
        std::string r = "(";
        bool first = true;
        for (auto [cb, ce] : split_commas(b, e)) {
            if (!name_token(cb)) unsupported("column list");
            std::string n = stored(t_[cb]);
            bool d = kw(cb + 1, "desc");
            if (ce > cb + 1 && !(ce == cb + 2 && (kw(cb + 1, "asc") || d))) unsupported("column list");
            if (!first) r += ", ";
            first = false;
            r += emit_name(n);
            if (names) names->push_back(n);
            if (desc) desc->push_back(d);
        }
        return r + ")";
    }

    struct Note {
        std::string index;
        bool clustered;
    };

    // A table constraint at [i, e) (after an optional CONSTRAINT name): its PostgreSQL text.
    void table_constraint(size_t i, size_t e, const std::string& name, bool nocheck, Out& o, std::vector<Note>& notes,
                          const std::string& table) {
        if (!name.empty()) o.put("CONSTRAINT " + emit_name(name));
        if (kw(i, "primary") && kw(i + 1, "key")) {
            i += 2;
            bool clustered = true;
            if (kw(i, "clustered")) ++i;
            else if (kw(i, "nonclustered")) { clustered = false; ++i; }
            if (!op(i, "(")) unsupported("PRIMARY KEY without columns");
            o.put("PRIMARY KEY " + column_list(i + 1, pair_[i]));
            i = skip_storage(pair_[i] + 1, e);
            if (!clustered) notes.push_back({name.empty() ? table + "_pkey" : name, false});
        } else if (kw(i, "unique")) {
            ++i;
            bool clustered = false;
            if (kw(i, "clustered")) { clustered = true; ++i; }
            else if (kw(i, "nonclustered")) ++i;
            if (!op(i, "(")) unsupported("UNIQUE without columns");
            o.put("UNIQUE " + column_list(i + 1, pair_[i]));
            i = skip_storage(pair_[i] + 1, e);
            if (clustered && !name.empty()) notes.push_back({name, true});
        } else if (kw(i, "foreign") && kw(i + 1, "key")) {
            i += 2;
            if (!op(i, "(")) unsupported("FOREIGN KEY without columns");
            o.put("FOREIGN KEY " + column_list(i + 1, pair_[i]));
            i = pair_[i] + 1;
            i = references(i, e, o);
            if (nocheck) o.put("NOT VALID");
        } else if (kw(i, "check")) {
            ++i;
            if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
            if (!op(i, "(")) unsupported("CHECK without condition");
            o.put("CHECK (");
            expr(i + 1, pair_[i], o);
            o.put(")");
            i = pair_[i] + 1;
            if (nocheck) o.put("NOT VALID");
        } else {
            unsupported("constraint " + word_at(i));
        }
        if (i < e) unsupported("constraint clause " + word_at(i));
    }

    size_t references(size_t i, size_t e, Out& o) {
        if (!kw(i, "references")) unsupported("FOREIGN KEY without REFERENCES");
        ++i;
        o.put("REFERENCES " + emit_name(object_name(i, e)));
        if (op(i, "(")) {
            o.put(column_list(i + 1, pair_[i]));
            i = pair_[i] + 1;
        }
        while (kw(i, "on") && (kw(i + 1, "delete") || kw(i + 1, "update"))) {
            std::string what = kw(i + 1, "delete") ? "ON DELETE" : "ON UPDATE";
            i += 2;
            if (kw(i, "cascade")) { what += " CASCADE"; ++i; }
            else if (kw(i, "no") && kw(i + 1, "action")) { what += " NO ACTION"; i += 2; }
            else if (kw(i, "set") && (kw(i + 1, "null") || kw(i + 1, "default"))) { what += " SET " + lower(t_[i + 1].text); i += 2; }
            else unsupported("referential action " + word_at(i));
            o.put(what);
        }
        if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
        return i;
    }

    struct ColDef {
        std::string name;
        bool text = false, identity = false, with_values = false;
        int null = -1;  // -1 not said, 0 NULL, 1 NOT NULL
        std::string type, coll, seed = "1", inc = "1", def_name;
        size_t def_b = 0, def_e = 0;
        std::vector<std::pair<std::string, std::pair<size_t, size_t>>> cons;  // inline constraints
    };

    bool coldef_word(size_t i) const {
        static constexpr std::string_view k[] = {"not", "null", "constraint", "primary", "unique", "references",
                                                 "check", "collate", "identity", "default", "with", "rowguidcol"};
        for (auto w : k)
            if (kw(i, w)) return true;
        return false;
    }

    ColDef coldef(size_t i, size_t e) {
        ColDef c;
        if (!name_token(i)) unsupported("column definition at " + word_at(i));
        c.name = stored(t_[i++]);
        TypeSpec ts = type_at(i, e);
        c.type = pg_type(ts, &c.text);
        std::string pending;
        while (i < e) {
            if (kw(i, "collate")) { c.coll = collation(i + 1); i += 2; }
            else if (kw(i, "identity")) {
                c.identity = true;
                ++i;
                if (op(i, "(")) {
                    auto a = split_commas(i + 1, pair_[i]);
                    if (a.size() != 2) unsupported("IDENTITY arguments");
                    c.seed = std::string(t_[a[0].first].text);
                    c.inc = std::string(t_[a[1].first].text);
                    i = pair_[i] + 1;
                }
            } else if (kw(i, "not") && kw(i + 1, "null")) { c.null = 1; i += 2; }
            else if (kw(i, "null")) { c.null = 0; ++i; }
            else if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
            else if (kw(i, "rowguidcol")) ++i;
            else if (kw(i, "with") && kw(i + 1, "values")) { c.with_values = true; i += 2; }
            else if (kw(i, "constraint")) {
                if (!name_token(i + 1)) unsupported("constraint name");
                pending = stored(t_[i + 1]);
                i += 2;
            } else if (kw(i, "default")) {
                c.def_b = ++i;
                while (i < e && !coldef_word(i)) {
                    if (op(i, "(")) i = pair_[i];
                    ++i;
                }
                c.def_e = i;
                c.def_name = pending;
                pending.clear();
            } else if (kw(i, "primary") || kw(i, "unique") || kw(i, "references") || kw(i, "check")) {
                size_t s = i;
                ++i;
                while (i < e && !(kw(i, "not") && kw(i + 1, "null")) && !kw(i, "null") && !kw(i, "constraint") &&
                       !kw(i, "default") && !kw(i, "primary") && !kw(i, "unique") && !kw(i, "references") &&
                       !kw(i, "check") && !kw(i, "collate")) {
                    if (op(i, "(")) i = pair_[i];
                    ++i;
                }
                c.cons.push_back({pending, {s, i}});
                pending.clear();
            } else {
                unsupported("column clause " + word_at(i));
            }
        }
        if (c.text && c.coll.empty()) c.coll = "compat.\"Lithuanian_CI_AS\"";
        return c;
    }

    // Column definition text without its default.
    void column_text(const ColDef& c, Out& o, std::vector<Note>& notes, const std::string& table) {
        o.put(emit_name(c.name));
        o.put(c.type);
        if (!c.coll.empty()) o.put("COLLATE " + c.coll);
        if (c.identity) o.put("GENERATED BY DEFAULT AS IDENTITY (START WITH " + c.seed + " INCREMENT BY " + c.inc + ")");
        if (c.null == 1) o.put("NOT NULL");
        else if (c.null == 0 && !c.identity) o.put("NULL");
        for (auto& [n, r] : c.cons) {
            size_t i = r.first;
            if (!n.empty()) o.put("CONSTRAINT " + emit_name(n));
            if (kw(i, "primary")) {
                o.put("PRIMARY KEY");
                i += 2;
                if (kw(i, "nonclustered")) { notes.push_back({n.empty() ? table + "_pkey" : n, false}); ++i; }
                else if (kw(i, "clustered")) ++i;
                i = skip_storage(i, r.second);
            } else if (kw(i, "unique")) {
                o.put("UNIQUE");
                ++i;
                if (kw(i, "clustered")) { if (!n.empty()) notes.push_back({n, true}); ++i; }
                else if (kw(i, "nonclustered")) ++i;
                i = skip_storage(i, r.second);
            } else if (kw(i, "references")) {
                i = references(i, r.second, o);
            } else {
                o.put("CHECK (");
                if (!op(i + 1, "(")) unsupported("CHECK without condition");
                expr(i + 2, pair_[i + 1], o);
                o.put(")");
                i = pair_[i + 1] + 1;
            }
            if (i < r.second) unsupported("column constraint clause " + word_at(i));
        }
    }

    Statement note_default(const std::string& table, const std::string& col, const std::string& name,
                           bool check_free = false) {
        Statement s;
        s.sql = "CALL compat.note_default(" + literal(table) + ", " + literal(col) + ", " +
                (name.empty() ? std::string("NULL") : literal(name)) + (check_free ? ", true)" : ")");
        return s;
    }
    Statement note_index(const std::string& table, const Note& n) {
        Statement s;
        s.sql = "CALL compat.note_index(" + literal(table) + ", " + literal(n.index) + ", " +
                (n.clustered ? "true" : "false") + ")";
        return s;
    }

    std::string constraint_name(size_t i) {
        if (!name_token(i)) unsupported("constraint name");
        return stored(t_[i]);
    }

    bool constraint_start(size_t i) const {
        return kw(i, "constraint") || (kw(i, "primary") && kw(i + 1, "key")) || kw(i, "unique") ||
               (kw(i, "foreign") && kw(i + 1, "key")) || kw(i, "check") || kw(i, "default");
    }

    void create_table(size_t i, size_t e, std::vector<Statement>& out) {
        std::string name = object_name(i, e);
        if (!op(i, "(")) unsupported("CREATE TABLE without columns");
        size_t c = pair_[i];
        std::vector<Note> notes;
        std::vector<Statement> after;
        Out o;
        o.put(name[0] == '#' ? "CREATE TEMP TABLE" : "CREATE TABLE");
        o.put(emit_name(name));
        o.put("(");
        bool first = true;
        for (auto [eb, ee] : split_commas(i + 1, c)) {
            if (!first) o.put(",");
            first = false;
            if (constraint_start(eb)) {
                std::string cn;
                if (kw(eb, "constraint")) { cn = constraint_name(eb + 1); eb += 2; }
                table_constraint(eb, ee, cn, false, o, notes, name);
                continue;
            }
            ColDef cd = coldef(eb, ee);
            column_text(cd, o, notes, name);
            if (cd.def_b < cd.def_e) {
                o.put("DEFAULT");
                expr(cd.def_b, cd.def_e, o);
                if (!cd.def_name.empty()) after.push_back(note_default(name, cd.name, cd.def_name));
            }
        }
        o.put(")");
        size_t x = skip_storage(c + 1, e);
        if (x < e) unsupported("CREATE TABLE clause " + word_at(x));
        push(out, o);
        for (auto& s : after) out.push_back(std::move(s));
        for (auto& n : notes) out.push_back(note_index(name, n));
        note_longs(out);
    }

    void create_index(size_t i, size_t e, std::vector<Statement>& out, bool unique, bool clustered) {
        if (!name_token(i)) unsupported("index name");
        std::string iname = stored(t_[i++]);
        if (!kw(i, "on")) unsupported("CREATE INDEX without ON");
        ++i;
        std::string table = object_name(i, e);
        if (!op(i, "(")) unsupported("CREATE INDEX without columns");
        std::vector<std::string> cols;
        std::vector<bool> desc;
        column_list(i + 1, pair_[i], &cols, &desc);
        i = pair_[i] + 1;
        if (kw(i, "include") && op(i + 1, "(")) i = pair_[i + 1] + 1;  // covering columns: a speed matter only
        if (kw(i, "where")) unsupported("filtered index");
        i = skip_storage(i, e);
        if (i < e) unsupported("CREATE INDEX clause " + word_at(i));
        std::string a = "ARRAY[", d = "ARRAY[";
        for (size_t k = 0; k < cols.size(); ++k) {
            a += (k ? ", " : "") + literal(cols[k]);
            d += std::string(k ? ", " : "") + (desc[k] ? "true" : "false");
        }
        push(out, "CALL compat.create_index(" + literal(table) + ", " + literal(iname) + ", " +
                      (unique ? "true" : "false") + ", " + (clustered ? "true" : "false") + ", " + a + "]::text[], " +
                      d + "]::boolean[])");
        note_longs(out);
    }

    // ---- ALTER
    void alter(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (kw(i, "table")) return alter_table(i + 1, e, out);
        if (kw(i, "view")) return create_view(i + 1, e, out, true);
        if (kw(i, "login")) return alter_login(i + 1, e, out);
        if (is_tsql_routine(i)) unsupported("ALTER " + lower(t_[i].text) + " in T-SQL form (the stand-in takes these in PL/pgSQL)");
        unsupported("ALTER " + word_at(i));
    }

    void alter_login(size_t i, size_t e, std::vector<Statement>& out) {
        if (!name_token(i)) unsupported("login name");
        std::string login = t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text);
        ++i;
        if (!(kw(i, "with") && kw(i + 1, "password") && op(i + 2, "="))) unsupported("ALTER LOGIN " + word_at(i));
        i += 3;
        size_t pe = i;
        while (pe < e && !kw(pe, "old_password") && !op(pe, ",")) ++pe;
        Out o;
        o.put("CALL compat.alter_login(" + literal(login) + ",");
        expr(i, pe, o);
        o.put(")");
        push(out, o);
    }

    void alter_table(size_t i, size_t e, std::vector<Statement>& out) {
        std::string table = object_name(i, e);
        std::string t = emit_name(table);
        bool nocheck = false;
        if (kw(i, "with") && (kw(i + 1, "nocheck") || kw(i + 1, "check"))) {
            nocheck = kw(i + 1, "nocheck");
            i += 2;
        }
        if (kw(i, "add")) {
            for (auto [ib, ie] : split_commas(i + 1, e)) {
                if (constraint_start(ib)) {
                    std::string cn;
                    size_t x = ib;
                    if (kw(x, "constraint")) { cn = constraint_name(x + 1); x += 2; }
                    if (kw(x, "default")) {
                        size_t f = find_kw(x + 1, ie, "for");
                        if (f == npos || f + 1 >= ie || f + 2 != ie) unsupported("DEFAULT constraint without FOR column");
                        std::string col = stored(t_[f + 1]);
                        out.push_back(note_default(table, col, cn, true));
                        Out o;
                        o.put("ALTER TABLE " + t + " ALTER COLUMN " + emit_name(col) + " SET DEFAULT");
                        expr(x + 1, f, o);
                        push(out, o);
                        continue;
                    }
                    std::vector<Note> notes;
                    Out o;
                    o.put("ALTER TABLE " + t + " ADD");
                    table_constraint(x, ie, cn, nocheck, o, notes, table);
                    push(out, o);
                    for (auto& n : notes) out.push_back(note_index(table, n));
                    continue;
                }
                ColDef cd = coldef(kw(ib, "column") ? ib + 1 : ib, ie);
                std::vector<Note> notes;
                Out o;
                o.put("ALTER TABLE " + t + " ADD COLUMN");
                column_text(cd, o, notes, table);
                bool has_def = cd.def_b < cd.def_e;
                // Existing rows get the default only for NOT NULL columns (or WITH VALUES).
                bool fill = has_def && (cd.null == 1 || cd.with_values);
                if (fill) {
                    o.put("DEFAULT");
                    expr(cd.def_b, cd.def_e, o);
                }
                push(out, o);
                if (has_def && !fill) {
                    Out d;
                    d.put("ALTER TABLE " + t + " ALTER COLUMN " + emit_name(cd.name) + " SET DEFAULT");
                    expr(cd.def_b, cd.def_e, d);
                    push(out, d);
                }
                if (has_def && !cd.def_name.empty()) out.push_back(note_default(table, cd.name, cd.def_name));
                for (auto& n : notes) out.push_back(note_index(table, n));
            }
        } else if (kw(i, "alter") && kw(i + 1, "column")) {
            i += 2;
            if (!name_token(i)) unsupported("column name");
            std::string col = stored(t_[i++]);
            TypeSpec ts = type_at(i, e);
            bool text = false;
            std::string pt = pg_type(ts, &text);
            std::string coll = text ? "compat.\"Lithuanian_CI_AS\"" : "";
            bool notnull = false;
            while (i < e) {
                if (kw(i, "collate")) { coll = collation(i + 1); i += 2; }
                else if (kw(i, "not") && kw(i + 1, "null")) { notnull = true; i += 2; }
                else if (kw(i, "null")) ++i;
                else unsupported("ALTER COLUMN clause " + word_at(i));
            }
            if (!text && !coll.empty()) unsupported("COLLATE on a type that is not character");
            push(out, "CALL compat.alter_column(" + literal(table) + ", " + literal(col) + ", " + literal(pt) + ", " +
                          (coll.empty() ? std::string("NULL") : literal(coll_name(coll))) + ", " +
                          (notnull ? "true" : "false") + ")");
        } else if (kw(i, "drop")) {
            bool column = false;
            for (auto [ib, ie] : split_commas(i + 1, e)) {
                size_t x = ib;
                if (kw(x, "column")) { column = true; ++x; }
                else if (kw(x, "constraint")) { column = false; ++x; }
                if (kw(x, "if") && kw(x + 1, "exists")) unsupported("DROP ... IF EXISTS in ALTER TABLE");
                if (x + 1 != ie || !name_token(x)) unsupported("ALTER TABLE DROP clause");
                std::string n = stored(t_[x]);
                push(out, std::string(column ? "CALL compat.drop_column(" : "CALL compat.drop_constraint(") +
                              literal(table) + ", " + literal(n) + ")");
            }
        } else {
            unsupported("ALTER TABLE " + word_at(i));
        }
        note_longs(out);
    }

    // ---- DROP
    void drop(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        std::string what = lower(word_at(i));
        ++i;
        bool if_exists = false;
        if (kw(i, "if") && kw(i + 1, "exists")) { if_exists = true; i += 2; }
        auto items = split_commas(i, e);
        if (what == "table" || what == "view") {
            std::string sql = "DROP " + std::string(what == "table" ? "TABLE" : "VIEW") + (if_exists ? " IF EXISTS " : " ");
            bool first = true;
            for (auto [ib, ie] : items) {
                size_t x = ib;
                std::string n = object_name(x, ie);
                if (x != ie) unsupported("DROP " + what + " clause " + word_at(x));
                sql += (first ? "" : ", ") + emit_name(n);
                first = false;
            }
            push(out, sql);
        } else if (what == "index") {
            for (auto [ib, ie] : items) {
                std::string table, index;
                size_t x = ib;
                if (kw(ib + 1, "on")) {
                    index = stored(t_[ib]);
                    x = ib + 2;
                    table = object_name(x, ie);
                } else {
                    std::vector<std::string> parts;
                    for (; x < ie; ++x)
                        if (name_token(x)) parts.push_back(stored(t_[x]));
                        else if (!op(x, ".")) unsupported("DROP INDEX name");
                    if (parts.size() == 3 && parts[0] == "dbo") parts.erase(parts.begin());
                    if (parts.size() != 2) unsupported("DROP INDEX without table");
                    table = parts[0];
                    index = parts[1];
                    x = ie;
                }
                if (x != ie) unsupported("DROP INDEX clause " + word_at(x));
                push(out, "CALL compat.drop_index(" + literal(table) + ", " + literal(index) + ", " +
                              (if_exists ? "true" : "false") + ")");
            }
        } else if (what == "proc" || what == "procedure" || what == "function" || what == "trigger") {
            std::string k = what == "trigger" ? "TR" : (what == "function" ? "FN" : "P");
            for (auto [ib, ie] : items) {
                size_t x = ib;
                std::string n = object_name(x, ie);
                if (x != ie) unsupported("DROP " + what + " clause " + word_at(x));
                push(out, "CALL compat.drop_routine(" + literal(n) + ", " + literal(k) + ", " +
                              (if_exists ? "true" : "false") + ")");
            }
        } else {
            unsupported("DROP " + what);
        }
    }

    // ---- EXEC
    void exec(size_t i, size_t e, std::vector<Statement>& out) {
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
                if (t_[ab].kind == Tok::Var && op(ab + 1, "=")) ab += 2;
                expr(ab, ae, o);
            }
            o.put(")");
            push(out, o);
            return;
        }
        if (name.rfind("sp_", 0) == 0 || name.rfind("xp_", 0) == 0) unsupported("system procedure " + name);
        Statement s = kind(Statement::Kind::Exec);
        s.proc = name;
        Out o;
        o.put("(");
        bool first = true;
        for (auto [ab, ae] : args) {
            if (!first) o.put(",");
            first = false;
            if (t_[ab].kind == Tok::Var && op(ab + 1, "=")) {
                o.put(quoted(pg_name(t_[ab].text.substr(1))) + " =>");
                ab += 2;
            }
            if (ae > ab && (kw(ae - 1, "output") || kw(ae - 1, "out"))) unsupported("OUTPUT parameter of EXEC");
            expr(ab, ae, o);
        }
        o.put(")");
        s.sql = std::move(o.sql);
        s.params = std::move(o.params);
        out.push_back(std::move(s));
    }

    // ---- variables and options
    void declare(size_t b, size_t e, std::vector<Statement>& out) {
        Statement d = kind(Statement::Kind::Declare);
        std::vector<Statement> inits;
        for (auto [ib, ie] : split_commas(b + 1, e)) {
            if (t_[ib].kind != Tok::Var) unsupported("DECLARE of " + std::string(t_[ib].text));
            std::string v = lower(t_[ib].text);
            size_t x = ib + 1;
            if (kw(x, "as")) ++x;
            if (kw(x, "table") || kw(x, "cursor")) unsupported("DECLARE ... " + lower(t_[x].text));
            TypeSpec ts = type_at(x, ie);
            std::string pt = pg_type(ts);
            vars_[v] = pt;
            d.targets.push_back(v);
            d.types.push_back(pt);
            if (op(x, "=")) {
                inits.push_back(assign(v, x + 1, ie));
            } else if (x != ie) {
                unsupported("DECLARE clause " + word_at(x));
            }
        }
        out.push_back(std::move(d));
        for (auto& s : inits) out.push_back(std::move(s));
    }

    void set(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (i < e && t_[i].kind == Tok::Var && op(i + 1, "=")) {
            std::string v = lower(t_[i].text);
            if (!vars_.count(v)) throw Unsupported("Must declare the scalar variable \"" + std::string(t_[i].text) + "\".");
            out.push_back(assign(v, i + 2, e));
            return;
        }
        if (kw(i, "identity_insert")) {
            size_t x = i + 1;
            std::string table = object_name(x, e);
            if (kw(x, "off")) push(out, "SELECT compat.identity_sync(" + literal(table) + ")");
            else out.push_back(kind(Statement::Kind::NoOp));
            return;
        }
        static constexpr std::string_view accepted[] = {
            "nocount", "ansi_nulls", "quoted_identifier", "ansi_warnings", "ansi_padding", "arithabort",
            "concat_null_yields_null", "xact_abort", "numeric_roundabort", "ansi_null_dflt_on", "implicit_transactions"};
        bool ok = i + 1 < e;
        for (size_t x = i; x < e; ++x) {
            if (op(x, ",")) continue;
            if (x + 1 == e) {
                ok = ok && (kw(x, "on") || kw(x, "off"));
                break;
            }
            bool known = false;
            for (auto w : accepted)
                if (kw(x, w)) known = true;
            if (!known) { ok = false; break; }
        }
        if (!ok) unsupported("SET " + word_at(i));
        if (kw(i, "implicit_transactions") && kw(e - 1, "on")) unsupported("SET IMPLICIT_TRANSACTIONS ON");
        out.push_back(kind(Statement::Kind::NoOp));
    }

    void raiserror(size_t b, size_t e, std::vector<Statement>& out) {
        size_t i = b + 1;
        if (!op(i, "(")) unsupported("RAISERROR without arguments");
        auto args = split_commas(i + 1, pair_[i]);
        if (args.size() < 2 || t_[args[0].first].kind != Tok::String) unsupported("RAISERROR form");
        int severity = std::atoi(std::string(t_[args[1].first].text).c_str());
        Statement s = kind(severity >= 11 ? Statement::Kind::Raise : Statement::Kind::NoOp);
        s.sql = t_[args[0].first].value();
        (void)e;
        out.push_back(std::move(s));
    }

    // ---- expressions and clauses
    bool like_stop(size_t i) const {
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
    bool like_left_stop(size_t i) const {
        const Token& t = t_[i];
        if (t.op(",") || t.op("(")) return true;
        if (t.kind != Tok::Word) return false;
        static constexpr std::string_view k[] = {"and", "or", "not", "where", "on", "when", "then", "else",
                                                 "having", "select", "case", "if", "return", "while", "distinct"};
        for (auto w : k)
            if (t.is(w)) return true;
        return false;
    }

    std::vector<Like> find_likes(size_t b, size_t e) const {
        std::vector<Like> r;
        for (size_t i = b; i < e; ++i) {
            if (t_[i].op("(")) { i = pair_[i]; continue; }
            if (!t_[i].is("like")) continue;
            Like l{b, i, npos, i, npos};
            size_t left_end = i;
            if (i > b && t_[i - 1].is("not")) { l.neg = i - 1; left_end = i - 1; }
            size_t j = left_end;
            while (j > b) {
                size_t k = j - 1;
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
            if (x < e && t_[x].is("escape")) {
                l.esc = x;
                x += 2;
            }
            l.re = x - 1;
            if (l.lb >= left_end || l.re <= i) unsupported("LIKE operands");
            r.push_back(l);
            i = l.re;
        }
        return r;
    }

    // Rewrites the tokens [b, e) (one clause or expression at one depth) into o, leaving out [sb, se).
    void expr(size_t b, size_t e, Out& o, size_t sb = npos, size_t se = npos) {
        auto likes = find_likes(b, e);
        std::string limit;
        Out lim;
        bool union_seen = false;
        for (size_t i = b; i < e;) {
            if (i == sb) { i = se; continue; }
            bool handled = false;
            for (auto& l : likes) {
                if (l.lb == i) o.put(l.neg != npos ? "NOT compat.like(" : "compat.like(");
                if (l.neg == i) { ++i; handled = true; break; }
                if (l.op == i || l.esc == i) { o.put(","); ++i; handled = true; break; }
            }
            if (handled) continue;
            if (t_[i].is("union") || t_[i].is("except") || t_[i].is("intersect")) union_seen = true;
            size_t last = unit(i, e, o, &lim);
            for (auto& l : likes)
                if (l.re >= i && l.re <= last) o.put(")");
            i = last + 1;
        }
        if (!lim.sql.empty()) {
            if (union_seen) unsupported("TOP with UNION");
            o.put("LIMIT");
            append(o, lim);
        }
    }

    // One unit at i: a token, a parenthesized group or a call. Gives the index of its last token.
    size_t unit(size_t i, size_t e, Out& o, Out* limit) {
        const Token& t = t_[i];
        switch (t.kind) {
            case Tok::String:
                o.put(t.national ? t.text.substr(1) : t.text);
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
        if (t.kind == Tok::Word) {
            static constexpr std::string_view sys[] = {"sysobjects", "sysindexes", "syscolumns", "sysconstraints",
                                                       "sysforeignkeys"};
            for (auto w : sys)
                if (t.is(w) && !(i > 0 && t_[i - 1].op("."))) {
                    o.put("compat." + std::string(w));
                    return i;
                }
            if ((t.is("sys") || t.is("master")) && op(i + 1, ".")) unsupported("catalogue " + std::string(t.text) + "." + word_at(i + 2));
        }
        if (t.kind == Tok::Word && t.is("select")) {
            o.put("SELECT");
            size_t j = i;
            if (kw(j + 1, "distinct") || kw(j + 1, "all")) {
                o.put(lower(t_[j + 1].text));
                ++j;
            }
            if (kw(j + 1, "top")) {
                j += 2;
                if (j >= e) unsupported("TOP without a number");
                if (op(j, "(")) {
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
        if (t.text.size() > 63) {
            o.put(emit_name(stored(t)));
            return i;
        }
        o.put(t.text);
        return i;
    }

    bool hint_group(size_t p) const {
        if (pair_[p] == p + 1) return false;
        for (size_t x = p + 1; x < pair_[p]; ++x)
            if (!op(x, ",") && !hint_word(t_[x])) return false;
        return true;
    }

    size_t variable(size_t i, Out& o) {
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

    // Function call at i (name) with '(' at i+1.
    size_t call(size_t i, Out& o, bool qualified) {
        size_t c = pair_[i + 1];
        std::string f = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
        auto args = split_commas(i + 2, c);
        auto emit_args = [&](size_t from) {
            for (size_t k = from; k < args.size(); ++k) {
                if (k > from) o.put(",");
                expr(args[k].first, args[k].second, o);
            }
        };
        if (qualified) {
            o.put(emit_name(stored(t_[i])) + "(");
            emit_args(0);
            o.put(")");
            return c;
        }
        if (f == "cast") {
            size_t as = npos;
            for (size_t x = i + 2; x < c; ++x) {
                if (op(x, "(")) { x = pair_[x]; continue; }
                if (kw(x, "as")) as = x;
            }
            if (as == npos) unsupported("CAST without AS");
            size_t x = as + 1;
            TypeSpec ts = type_at(x, c);
            if (x != c) unsupported("CAST type " + word_at(x));
            conversion(ts, i + 2, as, npos, npos, o);
            return c;
        }
        if (f == "convert") {
            if (args.size() < 2) unsupported("CONVERT arguments");
            size_t x = args[0].first;
            TypeSpec ts = type_at(x, args[0].second);
            conversion(ts, args[1].first, args[1].second, args.size() > 2 ? args[2].first : npos,
                       args.size() > 2 ? args[2].second : npos, o);
            return c;
        }
        if (f == "dateadd" || f == "datediff" || f == "datepart" || f == "datename") {
            if (args.empty() || args[0].second != args[0].first + 1) unsupported(f + " arguments");
            std::string part = lower(t_[args[0].first].kind == Tok::String ? t_[args[0].first].value()
                                                                            : std::string(t_[args[0].first].text));
            o.put("compat." + f + "(" + literal(part) + ",");
            emit_args(1);
            o.put(")");
            return c;
        }
        if (f == "user_name" || f == "suser_sname" || f == "suser_name" || f == "system_user") {
            o.put("CAST(session_user AS varchar(128))");
            return c;
        }
        static const std::map<std::string_view, std::string_view> names = {
            {"count", "count"}, {"sum", "sum"}, {"min", "min"}, {"max", "max"}, {"avg", "avg"}, {"abs", "abs"},
            {"floor", "floor"}, {"ceiling", "ceiling"}, {"power", "power"}, {"sqrt", "sqrt"}, {"sign", "sign"},
            {"upper", "upper"}, {"lower", "lower"}, {"ltrim", "ltrim"}, {"rtrim", "rtrim"}, {"left", "left"},
            {"right", "right"}, {"substring", "substring"}, {"reverse", "reverse"}, {"coalesce", "coalesce"},
            {"nullif", "nullif"}, {"exp", "exp"}, {"log10", "log10"}, {"log", "ln"}, {"ascii", "ascii"},
            {"unicode", "ascii"}, {"isnull", "coalesce"}, {"char", "chr"}, {"nchar", "chr"},
            {"len", "compat.len"}, {"datalength", "compat.datalength"}, {"charindex", "compat.charindex"},
            {"patindex", "compat.patindex"}, {"replace", "compat.replace"}, {"str", "compat.str"},
            {"space", "compat.space"}, {"replicate", "compat.replicate"}, {"isnumeric", "compat.isnumeric"},
            {"isdate", "compat.isdate"}, {"year", "compat.year"}, {"month", "compat.month"}, {"day", "compat.day"},
            {"object_id", "compat.object_id"}, {"objectproperty", "compat.objectproperty"},
            {"scope_identity", "compat.scope_identity"}, {"ident_current", "compat.ident_current"},
            {"getdate", "compat.getdate"}, {"current_timestamp", "compat.getdate"}, {"newid", "gen_random_uuid"},
            {"db_name", "current_database"}, {"round", "compat.round"}, {"col_length", "compat.col_length"},
            {"stuff", "compat.stuff"}, {"row_number", "row_number"}, {"rank", "rank"}};
        auto it = names.find(f);
        if (it == names.end()) unsupported("function " + f);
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
    void conversion(const TypeSpec& ts, size_t xb, size_t xe, size_t sb, size_t se, Out& o) {
        const std::string& n = ts.name;
        auto x = [&] { expr(xb, xe, o); };
        if (n == "int" || n == "integer" || n == "smallint" || n == "bigint" || n == "tinyint") {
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
        if (n == "bit") {
            o.put("compat.to_bit(");
            x();
            o.put(")");
            return;
        }
        o.put("CAST(");
        x();
        o.put("AS " + pg_type(ts) + ")");
    }
};

}  // namespace

std::string pg_name(std::string_view name) {
    std::string l = lower(name);
    if (l.size() <= 63) return l;
    size_t cut = 54;
    while (cut > 0 && (static_cast<unsigned char>(l[cut]) & 0xC0) == 0x80) --cut;
    char hex[12];
    std::snprintf(hex, sizeof hex, "_%08x", fnv1a(l));
    return l.substr(0, cut) + hex;
}

std::vector<Statement> translate(std::string_view tsql) {
    return Translator(tsql).run();
}

}  // namespace standin
