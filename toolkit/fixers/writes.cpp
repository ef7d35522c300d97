#include "toolkit/fixers/writes.h"

#include <cctype>
#include <optional>
#include <regex>
#include <vector>

namespace tk::fixers {

namespace {

struct Token {
    enum Kind { Word, Name, Text, Number, Mark, Param } kind;
    std::string text;  // a word or a name in lower case; a mark's one character; a dollar-quoted
                       // body as it stands; a parameter's name as written; empty for other texts
    int depth = 0;     // parentheses around it
    size_t at = 0;     // where it starts in the text
    std::string value = {};  // a quoted text's characters, doubled quotes as one
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool word_char(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalpha(u) || c == '_' || c == '#' || c == '@' || u >= 0x80 || (!first && (std::isdigit(u) || c == '$'));
}

// The statement's tokens, comments left out; a string, a quoted name or a $tag$ body is one token.
// nullopt for a text that ends inside one of them (never judged harmless).
std::optional<std::vector<Token>> tokens(std::string_view s) {
    std::vector<Token> out;
    int depth = 0;
    size_t i = 0, n = s.size();
    auto closing = [&](char quote, size_t from) -> size_t {  // the closing quote, doubled ones skipped
        for (size_t j = from; j < n; ++j)
            if (s[j] == quote) {
                if (j + 1 < n && s[j + 1] == quote) ++j;
                else return j;
            }
        return std::string_view::npos;
    };
    while (i < n) {
        char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
        if (s.compare(i, 2, "--") == 0) {
            size_t e = s.find('\n', i);
            i = e == std::string_view::npos ? n : e;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {  // T-SQL comments nest
            int open = 0;
            size_t j = i;
            for (; j < n; ++j) {
                if (s.compare(j, 2, "/*") == 0) { ++open; ++j; }
                else if (s.compare(j, 2, "*/") == 0) { ++j; if (--open == 0) break; }
            }
            if (j >= n) return std::nullopt;
            i = j + 1;
            continue;
        }
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            size_t from = c == '\'' ? i + 1 : i + 2;
            size_t e = closing('\'', from);
            if (e == std::string_view::npos) return std::nullopt;
            std::string value;
            for (size_t j = from; j < e; ++j) {
                value += s[j];
                if (s[j] == '\'') ++j;
            }
            out.push_back({Token::Text, {}, depth, i, std::move(value)});
            i = e + 1;
            continue;
        }
        if (c == '[' || c == '"') {
            char close = c == '[' ? ']' : '"';
            size_t e = closing(close, i + 1);
            if (e == std::string_view::npos) return std::nullopt;
            std::string name;
            for (size_t j = i + 1; j < e; ++j) {
                name += s[j];
                if (s[j] == close) ++j;  // a doubled closing character stands for one
            }
            out.push_back({Token::Name, lower(name), depth, i});
            i = e + 1;
            continue;
        }
        if (c == '$') {  // a dollar-quoted body of the stand-in's routines: one text
            size_t j = i + 1;
            while (j < n && (std::isalpha(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            if (j < n && s[j] == '$') {
                std::string_view tag = s.substr(i, j + 1 - i);
                size_t e = s.find(tag, j + 1);
                if (e == std::string_view::npos) return std::nullopt;
                out.push_back({Token::Text, std::string(s.substr(j + 1, e - j - 1)), depth, i});
                i = e + tag.size();
                continue;
            }
        }
        if (c == '?' && i + 1 < n && (std::isalpha(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '_')) {
            // A bound value, ?name: a name of letters, digits and underscores, as the layer binds it.
            size_t j = i + 1;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            out.push_back({Token::Param, std::string(s.substr(i + 1, j - i - 1)), depth, i});
            i = j;
            continue;
        }
        if (word_char(c, true)) {
            size_t j = i + 1;
            while (j < n && word_char(s[j], false)) ++j;
            out.push_back({Token::Word, lower(s.substr(i, j - i)), depth, i});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i + 1;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
            out.push_back({Token::Number, {}, depth, i});
            i = j;
            continue;
        }
        if (c == ')') --depth;
        out.push_back({Token::Mark, std::string(1, c), depth, i});
        if (c == '(') ++depth;
        ++i;
    }
    return out;
}

// Words that start or carry a write, a call, a transaction step or a second statement; outside the
// places a shape allows them, any of them makes a statement one that may write.
const std::set<std::string, std::less<>> kActing = {
    "alter",   "backup",   "begin",    "bulk",      "checkpoint",     "commit",   "create",   "dbcc",
    "declare", "delete",   "deny",     "disable",   "drop",           "enable",   "exec",     "execute",
    "go",      "goto",     "grant",    "if",        "insert",         "into",     "kill",     "merge",
    "openquery", "opendatasource", "openrowset", "raiserror", "reconfigure", "restore", "return", "revoke",
    "rollback", "save",    "set",      "shutdown",  "throw",          "truncate", "update",   "updatetext",
    "use",     "waitfor",  "while",    "writetext",
};

// Session options a SET may give.
const std::set<std::string, std::less<>> kOptions = {
    "ansi_nulls",       "ansi_padding", "ansi_warnings", "arithabort", "concat_null_yields_null", "dateformat",
    "deadlock_priority", "identity_insert", "language",  "lock_timeout", "nocount", "numeric_roundabort",
    "quoted_identifier", "xact_abort",
};

class Shape {
public:
    explicit Shape(std::vector<Token> t) : t_(std::move(t)) {}

    size_t size() const { return t_.size(); }
    bool is(size_t i, std::string_view word) const {
        return i < t_.size() && t_[i].kind == Token::Word && t_[i].text == word;
    }
    bool is_mark(size_t i, char c) const { return i < t_.size() && t_[i].kind == Token::Mark && t_[i].text[0] == c; }
    bool is_name(size_t i) const { return i < t_.size() && (t_[i].kind == Token::Word || t_[i].kind == Token::Name); }

    // A table's name at i (name, dbo.name or [dbo].[name]): the name and the index after it.
    std::optional<std::pair<std::string, size_t>> table_at(size_t i) const {
        if (!is_name(i)) return std::nullopt;
        if (is_mark(i + 1, '.')) {
            if (t_[i].text != "dbo" || !is_name(i + 2) || is_mark(i + 3, '.')) return std::nullopt;
            return std::pair{t_[i + 2].text, i + 3};
        }
        return std::pair{t_[i].text, i + 1};
    }

    // True when an acting word stands anywhere but at the allowed places.
    bool acts_beyond(std::initializer_list<size_t> allowed) const {
        for (size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].kind != Token::Word || !kActing.count(t_[i].text)) continue;
            bool ok = false;
            for (size_t a : allowed) ok = ok || a == i;
            if (!ok) return true;
        }
        return false;
    }

    // The top-level FROM at or after i.
    std::optional<size_t> from_after(size_t i) const {
        for (size_t k = i; k < t_.size(); ++k)
            if (t_[k].depth == 0 && is(k, "from")) return k;
        return std::nullopt;
    }

    // The tables that a name stands for as an alias after a top-level FROM ("FROM t x", "FROM
    // dbo.t AS x"); a name defined after anything but a table's name (a derived table) gives an
    // empty text.
    std::vector<std::string> aliased(const std::string& name, size_t from) const {
        static const std::set<std::string, std::less<>> kLeads = {"from", "join", "on", "and", "or", "where", "not", "as"};
        std::vector<std::string> out;
        for (size_t k = from + 1; k < t_.size(); ++k) {
            if (t_[k].depth != 0 || !is_name(k) || t_[k].text != name) continue;
            size_t before = is(k - 1, "as") ? k - 2 : k - 1;
            if (is(k - 1, "as") && !is_name(before)) out.emplace_back();
            else if (is_name(before) && !(t_[before].kind == Token::Word && kLeads.count(t_[before].text)))
                out.push_back(t_[before].text);
        }
        return out;
    }

    // True when the SET list that starts at `set` may assign a column of `columns`. Each item of
    // the list (up to a comma outside parentheses, or the UPDATE's own FROM, WHERE, OUTPUT or
    // OPTION) starts with what it assigns: a column, maybe qualified, or a chain of them as in
    // "@v = c = ...", each followed by "=" or a compound assignment ("+=" and the like). Each name
    // of that chain counts; the value after it is only read.
    bool assigns_any(size_t set, const std::set<std::string, std::less<>>& columns) const {
        size_t k = set + 1;
        while (k < t_.size()) {
            // One item: its leading chain of targets; an item that starts otherwise (a method call on
            // a column, say) may assign anything.
            bool target = false;
            for (;;) {
                size_t name = k;
                while (is_name(k) && is_mark(k + 1, '.')) k += 2;
                if (!is_name(k)) break;
                size_t last = k++;
                if (is_mark(k, '=')) ++k;
                else if (k + 1 < t_.size() && t_[k].kind == Token::Mark && is_mark(k + 1, '=') &&
                         std::string_view("+-*/%&|^").find(t_[k].text[0]) != std::string_view::npos)
                    k += 2;
                else {
                    k = name;
                    break;
                }
                if (columns.count(t_[last].text)) return true;
                target = true;
            }
            if (!target) return true;
            // The rest of the item.
            while (k < t_.size() && !(t_[k].depth == 0 && is_mark(k, ','))) {
                if (t_[k].depth == 0 && (is(k, "from") || is(k, "where") || is(k, "output") || is(k, "option")))
                    return false;
                ++k;
            }
            ++k;
        }
        return false;
    }

    const Token& operator[](size_t i) const { return t_[i]; }

private:
    std::vector<Token> t_;
};

bool writable(const WriteScope& scope, const std::string& table, bool adds_only) {
    return !scope.watched.count(table) && scope.plain.count(table) && (adds_only || !scope.referenced.count(table));
}

// The body of a stand-in block "DO $tag$ ... $tag$" (a semicolon after it allowed); null for
// another statement.
const std::string* block_body(const Shape& t) {
    if (!t.is(0, "do") || t.size() < 2 || t[1].kind != Token::Text || t.size() > 3 || (t.size() == 3 && !t.is_mark(2, ';')))
        return nullptr;
    return &t[1].text;
}

// The table of a stand-in block that only (re)makes a table's change-history triggers, as the
// server-object bodies send it: "DO $$ BEGIN PERFORM compat.history_trigger('t', 'p'); END $$".
// Such a block writes no row; the triggers it makes write `istorija` when their table changes.
std::optional<std::string> history_trigger_table(const Shape& t) {
    static const std::regex kBody(
        R"(\s*begin\s+perform\s+compat\.history_trigger\(\s*'([a-z0-9_]+)'\s*,\s*'[a-z0-9_]+'\s*\)\s*;\s*end\s*;?\s*)",
        std::regex::icase);
    std::smatch m;
    const std::string* block = block_body(t);
    if (!block) return std::nullopt;
    const std::string& body = *block;
    if (!std::regex_match(body, m, kBody)) return std::nullopt;
    return lower(m.str(1));
}

// The stand-in's block that drops the history triggers of one name wherever they are, before they
// are made again: "DO $$ DECLARE o record; BEGIN FOR o IN SELECT g.tgname, g.tgrelid::regclass AS rel
// FROM pg_trigger g JOIN pg_class c ON c.oid = g.tgrelid WHERE NOT g.tgisinternal AND c.relnamespace =
// 'public'::regnamespace AND g.tgname IN ('tr_x_istorija', 'tr_x_istorija_del') LOOP EXECUTE
// format('DROP TRIGGER %I ON %s', o.tgname, o.rel); END LOOP; END $$". A table then has fewer triggers.
bool drops_history_triggers(const Shape& t) {
    static const std::regex kBody(
        R"(\s*declare\s+o\s+record\s*;\s*begin\s+for\s+o\s+in\s+select\s+g\.tgname\s*,\s*g\.tgrelid::regclass\s+as\s+rel\s+)"
        R"(from\s+pg_trigger\s+g\s+join\s+pg_class\s+c\s+on\s+c\.oid\s*=\s*g\.tgrelid\s+where\s+not\s+g\.tgisinternal\s+)"
        R"(and\s+c\.relnamespace\s*=\s*'public'::regnamespace\s+and\s+g\.tgname\s+in\s*\(\s*'([a-z0-9_]+)'\s*,\s*'([a-z0-9_]+)'\s*\)\s*)"
        R"(loop\s+execute\s+format\s*\(\s*'drop trigger %i on %s'\s*,\s*o\.tgname\s*,\s*o\.rel\s*\)\s*;\s*end\s+loop\s*;\s*end\s*;?\s*)",
        std::regex::icase);
    std::smatch m;
    const std::string* block = block_body(t);
    if (!block) return false;
    const std::string& body = *block;
    return std::regex_match(body, m, kBody) && history_trigger_name(lower(m.str(1))) &&
           history_trigger_name(lower(m.str(2)));
}

// The function of "CREATE [OR REPLACE] FUNCTION f() RETURNS trigger LANGUAGE plpgsql [SET jit = off]
// AS $$ body $$" whose body writes nothing but rows of `istorija`: it sends no statement but
// queries, INSERT INTO istorija and RETURN, calls no routine by PERFORM, CALL or EXECUTE, and its
// queries select into no variable or table.
std::optional<std::string> history_function(const Shape& t) {
    size_t k = t.is(1, "or") && t.is(2, "replace") ? 3 : 1;
    if (!t.is(0, "create") || !t.is(k, "function") || !t.is_name(k + 1)) return std::nullopt;
    std::string name = t[k + 1].text;
    size_t i = k + 2;
    if (!t.is_mark(i, '(') || !t.is_mark(i + 1, ')') || !t.is(i + 2, "returns") || !t.is(i + 3, "trigger") ||
        !t.is(i + 4, "language") || !t.is(i + 5, "plpgsql"))
        return std::nullopt;
    i += 6;
    if (t.is(i, "set") && t.is(i + 1, "jit") && t.is_mark(i + 2, '=') && t.is(i + 3, "off")) i += 4;
    if (!t.is(i, "as") || i + 1 >= t.size() || t[i + 1].kind != Token::Text || t[i + 1].text.empty()) return std::nullopt;
    if (i + 2 < t.size() && !(i + 3 == t.size() && t.is_mark(i + 2, ';'))) return std::nullopt;
    auto body = tokens(t[i + 1].text);
    if (!body) return std::nullopt;
    Shape b(std::move(*body));
    static const std::set<std::string, std::less<>> kAllowed = {"begin", "if", "return", "insert", "into"};
    static const std::set<std::string, std::less<>> kCalls = {"perform", "call", "copy", "notify", "listen", "lock",
                                                              "do", "analyze", "vacuum", "cluster", "reindex"};
    for (size_t j = 0; j < b.size(); ++j) {
        if (b[j].kind != Token::Word) continue;
        const std::string& w = b[j].text;
        if (kCalls.count(w) || (kActing.count(w) && !kAllowed.count(w))) return std::nullopt;
        if (w == "insert" && !(b.is(j + 1, "into") && b.is(j + 2, "istorija"))) return std::nullopt;
        if (w == "into" && !b.is(j - 1, "insert")) return std::nullopt;
    }
    return name;
}

// The table of "CREATE TRIGGER tr_x_istorija[_del] AFTER UPDATE|DELETE ON t REFERENCING ... FOR EACH
// STATEMENT EXECUTE FUNCTION f()" with f one of `functions`: a history trigger that writes only
// `istorija`.
std::optional<std::string> history_trigger_made(const Shape& t, const std::set<std::string, std::less<>>& functions) {
    if (!t.is(0, "create") || !t.is(1, "trigger") || !t.is_name(2) || !history_trigger_name(t[2].text)) return std::nullopt;
    if (!t.is(3, "after") || !(t.is(4, "update") || t.is(4, "delete")) || !t.is(5, "on")) return std::nullopt;
    auto table = t.table_at(6);
    if (!table) return std::nullopt;
    size_t i = table->second;
    if (t.is(i, "referencing")) {
        ++i;
        while ((t.is(i, "old") || t.is(i, "new")) && t.is(i + 1, "table") && t.is(i + 2, "as") &&
               (t.is(i + 3, "deleted") || t.is(i + 3, "inserted")))
            i += 4;
    }
    if (!t.is(i, "for") || !t.is(i + 1, "each") || !t.is(i + 2, "statement") || !t.is(i + 3, "execute") ||
        !t.is(i + 4, "function") || !t.is_name(i + 5) || !functions.count(t[i + 5].text) || !t.is_mark(i + 6, '(') ||
        !t.is_mark(i + 7, ')'))
        return std::nullopt;
    i += 8;
    if (i < t.size() && !(i + 1 == t.size() && t.is_mark(i, ';'))) return std::nullopt;
    return table->first;
}

// The statements of a stand-in block "DO $$ BEGIN ...; ...; END $$" with nothing but statements
// between its BEGIN and END (no declarations, no handlers): run as they stand.
std::optional<std::string> plain_block(const Shape& t) {
    const std::string* block = block_body(t);
    if (!block) return std::nullopt;
    const std::string& body = *block;
    auto inner = tokens(body);
    if (!inner || inner->size() < 2) return std::nullopt;
    Shape b(std::move(*inner));
    size_t last = b.size() - 1;
    if (b.is_mark(last, ';')) --last;
    if (!b.is(0, "begin") || !b.is(last, "end") || last == 0) return std::nullopt;
    size_t from = b[0].at + 5;
    return body.substr(from, b[last].at - from);
}

bool routine_kind(const Shape& t, size_t i) {
    return t.is(i, "function") || t.is(i, "procedure") || t.is(i, "proc") || t.is(i, "view");
}

// True for a function made as a trigger's (RETURNS trigger, the stand-in's form).
bool returns_trigger(const Shape& t, size_t kind) {
    if (!t.is(kind, "function")) return false;
    for (size_t i = kind + 1; i + 1 < t.size(); ++i)
        if (t.is(i, "returns") && t.is(i + 1, "trigger")) return true;
    return false;
}

// DROP TABLE [IF EXISTS] t[, u ...] of tables that are not watched: their rows and triggers go, and
// a key of a watched table that refers to one keeps it from going. The names leave `plain`, so that
// what is made under them later (a view, say) is judged anew.
bool drops_tables(const Shape& t, WriteScope& scope) {
    size_t i = t.is(2, "if") && t.is(3, "exists") ? 4 : 2;
    std::vector<std::string> names;
    for (;;) {
        auto table = t.table_at(i);
        if (!table || scope.watched.count(table->first)) return false;
        names.push_back(table->first);
        i = table->second;
        if (!t.is_mark(i, ',')) break;
        ++i;
    }
    if (i < t.size() && !(i + 1 == t.size() && t.is_mark(i, ';'))) return false;
    for (const std::string& name : names) scope.plain.erase(name);
    return true;
}

// True for a view named `istorija`: where there is no such table, the history triggers would write
// through it into the tables it shows.
bool history_view(const Shape& t, size_t kind) {
    auto name = t.table_at(kind + 1);
    return t.is(kind, "view") && (!name || name->first == "istorija");
}

// True for a text that makes or alters a routine or a view.
bool makes_routine(std::string_view text) {
    auto list = tokens(text);
    if (!list) return true;
    Shape t(std::move(*list));
    size_t k = t.is(1, "or") && (t.is(2, "alter") || t.is(2, "replace")) ? 3 : 1;
    return (t.is(0, "create") || t.is(0, "alter")) && routine_kind(t, k);
}

// The text an argument of a call gives at i: a quoted text, or a parameter (?name) bound to a text.
// nullopt for anything else.
std::optional<std::string> text_argument(const Shape& t, size_t i, std::string_view statement, const db::Params& params) {
    if (i < t.size() && t[i].kind == Token::Text && statement.compare(t[i].at, 1, "$") != 0) return t[i].value;
    if (i >= t.size() || t[i].kind != Token::Param) return std::nullopt;
    // The layer binds the first value of the name spelt exactly so.
    for (const auto& [n, v] : params)
        if (n == t[i].text) return v.is<std::string>() ? std::optional<std::string>(v.as<std::string>()) : std::nullopt;
    return std::nullopt;
}

// True for "EXEC sp_rename 'table.column', 'new', 'COLUMN'" (or 'INDEX'), its texts written out or
// bound, that renames no column of a watched table that matters, nor one into such a name. A
// column's rename changes no row and leaves every key and trigger where it was; an index's only
// changes the name the catalogue shows. The stand-in reads the object's name trimmed, without
// brackets, in lower case and with an optional leading dbo; any other spelling is not judged.
bool renames_harmlessly(const Shape& t, std::string_view statement, const db::Params& params, const WriteScope& scope) {
    size_t i = 1;
    if (t.is(i, "dbo") && t.is_mark(i + 1, '.')) i += 2;
    if (!t.is(i, "sp_rename")) return false;
    std::optional<std::string> args[3];
    size_t k = i + 1;
    for (int a = 0; a < 3; ++a) {
        args[a] = text_argument(t, k, statement, params);
        if (!args[a]) return false;
        ++k;
        if (a < 2 && !t.is_mark(k++, ',')) return false;
    }
    if (k != t.size() && !(k + 1 == t.size() && t.is_mark(k, ';'))) return false;
    auto clean = [](std::string_view text) {
        std::string out;
        for (char c : text)
            if (c != '[' && c != ']') out += char(std::tolower(static_cast<unsigned char>(c)));
        size_t b = out.find_first_not_of(" \t\r\n"), e = out.find_last_not_of(" \t\r\n");
        return b == std::string::npos ? std::string() : out.substr(b, e - b + 1);
    };
    std::string kind = clean(*args[2]);
    if (kind == "index") return true;
    if (kind != "column") return false;
    std::vector<std::string> parts(1);
    for (char c : clean(*args[0])) {
        if (c == '.') parts.emplace_back();
        else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') parts.back() += c;
        else return false;
    }
    if (parts.size() == 3 && parts[0] == "dbo") parts.erase(parts.begin());
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return false;
    if (!scope.watched.count(parts[0])) return true;
    std::string to = clean(*args[1]);
    for (char c : to)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return !scope.columns.count(parts[1]) && !scope.columns.count(to);
}

// The table of "SELECT ... INTO t FROM ...", which makes t and fills it: nullopt for another query.
std::optional<std::string> selected_into(const Shape& t) {
    for (size_t k = 1; k < t.size(); ++k)
        if (t[k].depth == 0 && t.is(k, "into")) {
            auto table = t.table_at(k + 1);
            if (!table || t.acts_beyond({k})) return std::nullopt;
            return table->first;
        }
    return std::nullopt;
}

// Where a text holds further statements of its first one's kind without a semicolon between
// them, as T-SQL takes them: ALTER TABLE after ALTER TABLE, or EXEC after EXEC (the batches of one
// call per value): the tokens that start each; empty for a text that starts otherwise.
std::vector<size_t> run_starts(const std::vector<Token>& t) {
    auto starts = [&](size_t k, bool alter) {
        if (t[k].depth != 0 || t[k].kind != Token::Word) return false;
        if (alter)
            return t[k].text == "alter" && k + 1 < t.size() && t[k + 1].kind == Token::Word && t[k + 1].text == "table";
        return t[k].text == "exec" || t[k].text == "execute";
    };
    std::vector<size_t> out;
    if (t.empty()) return out;
    bool alter = starts(0, true);
    if (!alter && !starts(0, false)) return out;
    for (size_t k = 0; k < t.size(); ++k)
        if (starts(k, alter)) out.push_back(k);
    return out;
}

// True for "EXEC [dbo.]p args" of a routine whose body is known, with nothing but values as its
// arguments (texts, numbers, bound values, variables, NULL, DEFAULT, OUTPUT), when what that body
// writes leaves the watched tables alone.
bool calls_known_routine(const Shape& t, WriteScope& scope) {
    auto name = t.table_at(1);
    if (!name) return false;
    auto known = scope.routines.find(name->first);
    if (known == scope.routines.end()) return false;
    static const std::set<std::string, std::less<>> kValues = {"null", "default", "output", "out"};
    for (size_t i = name->second; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.kind == Token::Word && !(k.text[0] == '@' || kValues.count(k.text))) return false;
        if (k.kind == Token::Mark && !(k.text == "," || k.text == "=" || k.text == "-" || k.text == "." || k.text == ";"))
            return false;
    }
    // The body's statements are plain writes, which add nothing to the scope.
    for (const std::string& write : known->second)
        if (!leaves_watched_alone(write, scope)) return false;
    return true;
}

// A routine dropped: the names after its kind are known no longer.
void forget_routines(const Shape& t, size_t kind, WriteScope& scope) {
    for (size_t i = kind + 1; i < t.size(); ++i)
        if (t.is_name(i)) scope.routines.erase(t[i].text);
}

// A routine made or altered: its name is known no longer, nor any other where the name cannot
// be read.
void forget_routine(const Shape& t, size_t kind, WriteScope& scope) {
    if (auto routine = t.table_at(kind + 1)) scope.routines.erase(routine->first);
    else scope.routines.clear();
}

}  // namespace

bool history_trigger_name(std::string_view name) {
    static const std::regex kName(R"(tr_[a-z0-9_]+_istorija(_del)?)");
    return std::regex_match(name.begin(), name.end(), kName);
}

bool leaves_watched_alone(std::string_view statement, WriteScope& scope, const db::Params& params) {
    auto list = tokens(statement);
    if (!list) return false;
    // Statements separated by semicolons are judged one by one, in order. T-SQL takes what follows
    // a routine's header as its body, which is then not run: judged as run, without what it would
    // add to the scope.
    std::vector<size_t> ends;
    for (size_t i = 0; i + 1 < list->size(); ++i)
        if ((*list)[i].kind == Token::Mark && (*list)[i].text == ";") {
            if ((*list)[i].depth != 0) return false;
            ends.push_back(i);
        }
    if (!ends.empty()) {
        WriteScope* into = &scope;
        std::optional<WriteScope> body;
        size_t from = 0;
        ends.push_back(list->size());
        for (size_t e : ends) {
            size_t to = e < list->size() ? (*list)[e].at : statement.size();
            std::string_view part = statement.substr(from, to - from);
            if (!leaves_watched_alone(part, *into, params)) return false;
            if (!body && makes_routine(part)) into = &body.emplace(scope);
            if (e < list->size()) from = (*list)[e].at + 1;
        }
        return true;
    }
    if (std::vector<size_t> starts = run_starts(*list); starts.size() > 1) {
        starts.push_back(list->size());
        for (size_t p = 0; p + 1 < starts.size(); ++p) {
            size_t from = (*list)[starts[p]].at;
            size_t to = starts[p + 1] < list->size() ? (*list)[starts[p + 1]].at : statement.size();
            if (!leaves_watched_alone(statement.substr(from, to - from), scope, params)) return false;
        }
        return true;
    }
    Shape t(std::move(*list));
    if (t.size() == 0) return true;
    // The history triggers made again in the stand-in's form: the old ones dropped, a function that
    // only writes `istorija`, the triggers that run it.
    if (scope.history_harmless) {
        if (drops_history_triggers(t)) return true;
        if (auto function = history_function(t)) {
            scope.history_functions.insert(*function);
            return true;
        }
        if (history_trigger_made(t, scope.history_functions)) return true;
    }

    if (t.is(0, "select")) {
        if (!t.acts_beyond({})) return true;
        // SELECT INTO makes its table, as CREATE TABLE does; a name that is taken fails.
        auto table = selected_into(t);
        if (!table || scope.watched.count(*table) || scope.guarded.count(*table)) return false;
        scope.plain.insert(*table);
        return true;
    }
    if (t.is(0, "exec") || t.is(0, "execute"))
        return renames_harmlessly(t, statement, params, scope) || calls_known_routine(t, scope);

    if (t.is(0, "insert")) {
        size_t at = t.is(1, "into") ? 2 : 1;
        auto table = t.table_at(at);
        return table && writable(scope, table->first, true) && !t.acts_beyond({0, 1});
    }
    if (t.is(0, "update")) {
        auto table = t.table_at(1);
        if (!table || !t.is(table->second, "set")) return false;
        // "UPDATE x SET .. FROM t x" writes t.
        std::string target = table->first;
        if (auto from = t.from_after(table->second)) {
            std::vector<std::string> tables = t.aliased(target, *from);
            if (tables.size() > 1) return false;
            if (tables.size() == 1) target = tables[0];
        }
        if (t.acts_beyond({0, table->second})) return false;
        // Other columns of a watched table may change: its history triggers record the change in
        // `istorija` and write nothing else.
        return writable(scope, target, false) ||
               (scope.updatable.count(target) && !t.assigns_any(table->second, scope.columns));
    }
    if (t.is(0, "delete")) {
        auto table = t.is(1, "from") ? t.table_at(2) : std::nullopt;
        if (!table || !writable(scope, table->first, false) || t.from_after(table->second)) return false;
        return !t.acts_beyond({0});
    }

    if (t.is(0, "create")) {
        size_t k = 1;
        if (t.is(1, "or") && (t.is(2, "alter") || t.is(2, "replace"))) k = 3;
        // A routine or view is made and nothing run; T-SQL makes it the only statement of its batch.
        // A trigger's function is run by its trigger: a new body may change what a history trigger
        // writes.
        if (routine_kind(t, k)) {
            if (returns_trigger(t, k) || history_view(t, k)) return false;
            forget_routine(t, k, scope);
            // A view's name is taken: a table made under it later fails.
            if (auto view = t.is(k, "view") ? t.table_at(k + 1) : std::nullopt) scope.guarded.insert(view->first);
            return true;
        }
        if (k != 1) return false;
        if (t.is(1, "table")) {
            auto table = t.table_at(2);
            if (!table || t.acts_beyond({0}) || scope.watched.count(table->first) || scope.guarded.count(table->first))
                return false;
            scope.plain.insert(table->first);
            return true;
        }
        while (t.is(k, "unique") || t.is(k, "clustered") || t.is(k, "nonclustered")) ++k;
        return t.is(k, "index") && !t.acts_beyond({0});
    }
    if (t.is(0, "alter")) {
        if (routine_kind(t, 1)) {
            forget_routine(t, 1, scope);
            return !returns_trigger(t, 1) && !history_view(t, 1);
        }
        if (!t.is(1, "table")) return false;
        auto table = t.table_at(2);
        if (!table) return false;
        size_t op = table->second;
        // WITH CHECK / WITH NOCHECK only says whether the rows there are tested against what is added.
        if (t.is(op, "with") && (t.is(op + 1, "check") || t.is(op + 1, "nocheck")) && t.is(op + 2, "add")) op += 2;
        if (scope.watched.count(table->first)) {
            // A column, key or default added, a constraint dropped, a column that does not matter
            // altered or dropped: nothing the fix reads changes. A key's actions name an update or
            // a delete, and so fail the test.
            if (t.is(op, "add")) return !t.acts_beyond({0});
            if (t.is(op, "drop") && t.is(op + 1, "constraint")) return !t.acts_beyond({0, op});
            if ((t.is(op, "alter") || t.is(op, "drop")) && t.is(op + 1, "column")) {
                // ALTER COLUMN c ..., DROP COLUMN c[, d ...]
                for (size_t i = op + 2; i < t.size(); i += 2) {
                    if (!t.is_name(i) || scope.columns.count(t[i].text)) return false;
                    if (t.is(op, "alter") || !t.is_mark(i + 1, ',')) break;
                }
                return !t.acts_beyond({0, op});
            }
            return false;
        }
        if (t.is(op, "add")) return !t.acts_beyond({0});
        if (t.is(op, "drop") || t.is(op, "alter")) return !t.acts_beyond({0, op});
        return false;
    }
    if (t.is(0, "drop")) {
        if (routine_kind(t, 1)) {
            forget_routines(t, 1, scope);
            return t.is(2, "if") && t.is(3, "exists") ? !t.acts_beyond({0, 2}) : !t.acts_beyond({0});
        }
        if (t.is(1, "table")) return drops_tables(t, scope);
        return t.is(1, "index") && !t.acts_beyond({0});
    }
    if (auto table = history_trigger_table(t)) {
        // Its table has a history trigger from now on: unless those write only `istorija`, it is no
        // longer written without consequence.
        if (!scope.history_harmless) {
            scope.plain.erase(*table);
            scope.updatable.erase(*table);
            if (!scope.watched.count(*table)) scope.guarded.insert(*table);
        }
        return true;
    }
    if (auto body = plain_block(t)) return leaves_watched_alone(*body, scope);
    if (t.is(0, "set")) return t.is_name(1) && kOptions.count(t[1].text) && !t.acts_beyond({0});
    if (t.is(0, "begin")) return (t.is(1, "tran") || t.is(1, "transaction")) && !t.acts_beyond({0});
    if (t.is(0, "commit")) return !t.acts_beyond({0});
    return false;
}

}  // namespace tk::fixers
