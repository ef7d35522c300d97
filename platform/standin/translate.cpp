// T-SQL to PostgreSQL: the statement splitter and the dispatch to each statement family.
#include "platform/standin/translate_internal.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>

namespace standin::translation {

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

Translator::Translator(std::string_view src, bool quoted_identifier)
    : src_(src), t_(tokenize(src, quoted_identifier)), pair_(t_.size(), npos) {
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

namespace {

// FNV-1a of 128 bits as 32 hex digits: the same text gives the same digits in every build.
std::string text_hash(std::string_view text) {
    unsigned __int128 h = (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
    const unsigned __int128 prime = (static_cast<unsigned __int128>(1) << 88) | 0x13b;
    for (unsigned char c : text) {
        h ^= c;
        h *= prime;
    }
    static const char* hex = "0123456789abcdef";
    std::string out(32, '0');
    for (int k = 31; k >= 0; --k, h >>= 4) out[size_t(k)] = hex[unsigned(h & 0xf)];
    return out;
}

// Whether a routine's text may declare variables (DECLARE, or a type taken from a column or a
// table): a word of these anywhere, also in a comment or a string, counts.
bool declares_variables(std::string_view text) {
    const std::string l = lower(text);
    if (l.find("%type") != std::string::npos || l.find("%rowtype") != std::string::npos) return true;
    for (size_t at = l.find("declare"); at != std::string::npos; at = l.find("declare", at + 1)) {
        auto word = [&](size_t k) { return std::isalnum(static_cast<unsigned char>(l[k])) || l[k] == '_'; };
        if ((at == 0 || !word(at - 1)) && (at + 7 >= l.size() || !word(at + 7))) return true;
    }
    return false;
}

// Adjacent ALTER COLUMN statements of one table, each column once, as one Attempt.
std::vector<Statement> column_changes_at_once(std::vector<Statement> in) {
    std::vector<Statement> out;
    for (size_t i = 0; i < in.size();) {
        size_t j = i + 1;
        std::set<std::string> columns;
        if (!in[i].column_change.empty()) {
            columns.insert(in[i].column_change[1]);
            while (j < in.size() && !in[j].column_change.empty() && in[j].column_change[0] == in[i].column_change[0] &&
                   columns.insert(in[j].column_change[1]).second)
                ++j;
        }
        if (j - i < 2) {
            out.push_back(std::move(in[i++]));
            continue;
        }
        Statement attempt;
        attempt.kind = Statement::Kind::Attempt;
        attempt.sql = "SELECT compat.alter_columns(" + in[i].column_change[0];
        const char* types[] = {"text", "text", "text", "boolean", "text"};
        for (size_t arg = 1; arg <= 5; ++arg) {
            attempt.sql += ", ARRAY[";
            for (size_t k = i; k < j; ++k) attempt.sql += (k > i ? ", " : "") + in[k].column_change[arg];
            attempt.sql += std::string("]::") + types[arg - 1] + "[]";
        }
        attempt.sql += ")";
        for (size_t k = i; k < j; ++k) attempt.body.push_back(std::move(in[k]));
        out.push_back(std::move(attempt));
        i = j;
    }
    return out;
}

}  // namespace

std::vector<Statement> Translator::run() {
    std::vector<Statement> out;
    size_t i = 0;
    while (i < t_.size()) {
        if (t_[i].op(";")) { ++i; continue; }
        statement(i, t_.size(), out, i == 0);
    }
    return column_changes_at_once(std::move(out));
}

// Index of the first token at depth 0 in [b, e) that is the keyword w, or npos.
size_t Translator::find_kw(size_t b, size_t e, std::string_view w) const {
    for (size_t i = b; i < e; ++i) {
        if (t_[i].op("(")) { i = pair_[i]; continue; }
        if (t_[i].is(w)) return i;
    }
    return npos;
}

std::vector<std::pair<size_t, size_t>> Translator::split_commas(size_t b, size_t e) const {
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

std::string Translator::stored(const Token& t) {
    std::string v = written(t);
    std::string p = pg_name(v);
    if (p.size() != lower(v).size()) longs_.push_back({p, v});
    return p;
}

// An object name ([db.][dbo.]name); gives the stored name and moves i past it.
std::string Translator::object_name(size_t& i, size_t e) {
    if (i + 3 < e && name_token(i) && op(i + 1, ".") && op(i + 2, ".")) i += 3;  // db..name
    if (i + 2 < e && name_token(i) && op(i + 1, ".") && is_dbo(i + 2)) i += 2;  // db.dbo.name
    if (is_dbo(i)) i += 2;
    if (i >= e || !name_token(i)) unsupported("a name expected at " + word_at(i));
    return stored(t_[i++]);
}

size_t Translator::scan_end(size_t b, size_t e) const {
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
size_t Translator::pg_form_end(size_t b, size_t e) const {
    size_t j = b;
    bool dollar = false, language = false, exec_fn = false;
    for (; j < e; ++j) {
        if (t_[j].op("(")) { j = pair_[j]; continue; }
        if (t_[j].op(";")) break;
        // A CREATE starts a statement of its own: a T-SQL statement before a routine body, or a
        // routine followed by the next without a ';' between them.
        if (j > b && t_[j].kind == Tok::Word && t_[j].is("create")) break;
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

Statement Translator::passthrough(size_t b, size_t e) const {
    Statement s;
    size_t from = t_[b].pos;
    for (size_t i = b; i < e; ++i) {
        if (t_[i].kind != Tok::Param) continue;
        s.sql.append(src_.substr(from, t_[i].pos - 1 - from));
        s.sql += '?';
        s.sql += kMarkerType;
        s.params.emplace_back(t_[i].text);
        from = t_[i].pos + t_[i].text.size();
    }
    size_t end = t_[e - 1].pos + t_[e - 1].text.size();
    s.sql.append(src_.substr(from, end - from));
    return s;
}

void Translator::statement(size_t& i, size_t e, std::vector<Statement>& out, bool first_in_batch) {
    while (i < e && t_[i].op(";")) ++i;
    if (i >= e) unsupported("a statement expected at end of batch");
    const Token& k = t_[i];
    if (k.kind != Tok::Word) unsupported("statement starting with " + std::string(k.text));
    longs_.clear();
    names_.clear();
    names_on_.clear();
    size_t pe = pg_form_end(i, e);
    if (pe != npos) {
        // A routine or trigger made in PostgreSQL's form shows its name as written: the note goes
        // before the statement's ';'.
        size_t n = i + 1;
        const bool replaces_routine = kw(n, "or") && kw(n + 1, "replace") && (kw(n + 2, "function") || kw(n + 2, "procedure"));
        if (kw(n, "or") && kw(n + 1, "replace")) n += 2;
        if (kw(n, "constraint")) ++n;
        if (kw(n, "function") || kw(n, "procedure") || kw(n, "trigger")) {
            ++n;
            if (name_token(n) && op(n + 1, ".")) n += 2;
            if (name_token(n)) note_name('p', t_[n]);
        }
        bool semicolon = op(pe, ";");
        out.push_back(passthrough(i, names_.empty() || !semicolon ? pe + semicolon : pe));
        if (!names_.empty()) out.back().sql += names_comment() + (semicolon ? ";" : "");
        out.back().changes_routines = true;
        i = pe + semicolon;
        // Made again from the very text that made it, a routine would stay as it is: the runner asks
        // the server first and sends the text only when it would change something.
        // The text's hash goes at its end, where the server reads it when it makes the routine. A
        // text that declares variables is always sent: their types are looked up when it is made.
        if (replaces_routine && out.back().params.empty() && !declares_variables(out.back().sql)) {
            std::string& made = out.back().sql;
            const std::string hash = text_hash(made);
            made.insert(made.back() == ';' ? made.size() - 1 : made.size(), " /*compat.text " + hash + "*/");
            Statement attempt;
            attempt.kind = Statement::Kind::Attempt;
            attempt.sql = std::string("SELECT compat.routine_kept(?") + kMarkerType + ")";
            attempt.params.push_back("'" + hash);
            attempt.body.push_back(std::move(out.back()));
            out.back() = std::move(attempt);
        }
        return;
    }
    if (k.is("if")) return if_statement(i, e, out);
    if (k.is("begin")) return begin(i, e, out);
    if (k.is("commit") || k.is("rollback")) return end_transaction(i, e, out);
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

// A name is noted where its stored form does not show it as written; a long name is shown from
// compat.long_names instead.
void Translator::note_name(char role, const Token& t) {
    std::string w = written(t);
    std::string l = lower(w);
    if (w == l || pg_name(w) != l) return;
    names_.push_back(std::string(1, role) + "=" + w);
}

// A column's named default (d) or declared type (y): "<column>:<value>".
void Translator::note_column_item(char role, const std::string& column, const std::string& value) {
    names_.push_back(std::string(1, role) + "=" + column + ":" + value);
}

// The note as a comment for the end of the statement's text; every byte of a name but letters,
// digits and _ (and the ':' of an item of a column) as %XX, so that no name can end the comment.
std::string Translator::names_comment() const {
    if (names_.empty() && names_on_.empty()) return "";
    static const char* hex = "0123456789ABCDEF";
    auto encode = [&](std::string_view v, bool colon) {
        std::string r;
        for (unsigned char c : v) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || (colon && c == ':')) {
                r += char(c);
            } else {
                r += '%';
                r += hex[c >> 4];
                r += hex[c & 15];
            }
        }
        return r;
    };
    std::string r = " /*compat.names";
    if (!names_on_.empty()) r += " on=" + encode(names_on_, false);
    for (const std::string& item : names_) {
        bool column_item = item[0] == 'd' || item[0] == 'y';
        size_t colon = column_item ? item.find(':') : std::string::npos;
        r += " " + item.substr(0, 2);
        if (colon == std::string::npos) {
            r += encode(std::string_view(item).substr(2), false);
        } else {
            r += encode(std::string_view(item).substr(2, colon - 2), false) + ":" + encode(std::string_view(item).substr(colon + 1), false);
        }
    }
    return r + "*/";
}

void Translator::note_longs(std::vector<Statement>& out) {
    for (auto& [p, full] : longs_) {
        Statement s;
        s.sql = "CALL compat.note_long_name(" + literal(p) + ", " + literal(full) + ")";
        out.push_back(std::move(s));
    }
    longs_.clear();
}

void Translator::simple(size_t b, size_t e, std::vector<Statement>& out, bool first_in_batch) {
    const Token& k = t_[b];
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{no_subqueries_, no_subqueries_};
    if (!start_keyword(k) || k.is("create") || k.is("alter") || k.is("drop") || k.is("exec") || k.is("execute"))
        no_subqueries_ = true;
    if (k.is("select")) return select(b, e, out);
    if (k.is("insert")) return insert(b, e, out);
    if (k.is("update")) return update(b, e, out);
    if (k.is("delete")) return del(b, e, out);
    if (k.is("create")) return create(b, e, out);
    if (k.is("alter")) return alter(b, e, out);
    if (k.is("drop")) return drop(b, e, out);
    if (k.is("exec") || k.is("execute")) return exec(b + 1, e, out);
    if (k.is("truncate")) return truncate(b, e, out);
    if (k.is("set")) return set(b, e, out);
    if (k.is("declare")) return declare(b, e, out);
    if (k.is("print")) { out.push_back(kind(Statement::Kind::NoOp)); return; }
    if (k.is("return")) { out.push_back(kind(Statement::Kind::Return)); return; }
    if (k.is("raiserror")) return raiserror(b, e, out);
    if (first_in_batch && !start_keyword(k) && !paren_keyword(k)) return exec(b, e, out);
    unsupported("statement " + std::string(k.text));
}

}  // namespace standin::translation

namespace standin {

namespace {

uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::string pg_name(std::string_view name) {
    std::string l = translation::lower(name);
    if (l.size() <= 63) return l;
    size_t cut = 54;
    while (cut > 0 && (static_cast<unsigned char>(l[cut]) & 0xC0) == 0x80) --cut;
    char hex[12];
    std::snprintf(hex, sizeof hex, "_%08x", fnv1a(l));
    return l.substr(0, cut) + hex;
}

std::vector<Statement> translate(std::string_view tsql, bool quoted_identifier) {
    // The marks of routine arguments in the translated text must come from the translation alone.
    for (char c : tsql)
        if (c >= kArgOpen && c <= kMarkerType) throw Unsupported("not supported by the stand-in: control characters in the text");
    return translation::Translator(tsql, quoted_identifier).run();
}

}  // namespace standin
