#include "toolkit/fixers/writes.h"

#include <cctype>
#include <optional>
#include <regex>
#include <vector>

namespace tk::fixers {

namespace {

struct Token {
    enum Kind { Word, Name, Text, Number, Mark } kind;
    std::string text;  // a word or a name in lower case; a mark's one character; a dollar-quoted
                       // body as it stands; empty for other texts
    int depth = 0;     // parentheses around it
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
            out.push_back({Token::Text, {}, depth});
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
            out.push_back({Token::Name, lower(name), depth});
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
                out.push_back({Token::Text, std::string(s.substr(j + 1, e - j - 1)), depth});
                i = e + tag.size();
                continue;
            }
        }
        if (word_char(c, true)) {
            size_t j = i + 1;
            while (j < n && word_char(s[j], false)) ++j;
            out.push_back({Token::Word, lower(s.substr(i, j - i)), depth});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i + 1;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
            out.push_back({Token::Number, {}, depth});
            i = j;
            continue;
        }
        if (c == ')') --depth;
        out.push_back({Token::Mark, std::string(1, c), depth});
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

    const Token& operator[](size_t i) const { return t_[i]; }

private:
    std::vector<Token> t_;
};

bool writable(const WriteScope& scope, const std::string& table, bool adds_only) {
    return !scope.watched.count(table) && scope.plain.count(table) && (adds_only || !scope.referenced.count(table));
}

// The table of a stand-in block that only (re)makes a table's change-history triggers, as the
// server-object bodies send it: "DO $$ BEGIN PERFORM compat.history_trigger('t', 'p'); END $$".
// Such a block writes no row; the triggers it makes write `istorija` when their table changes.
std::optional<std::string> history_trigger_table(const Shape& t) {
    if (!t.is(0, "do") || t.size() < 2 || t[1].kind != Token::Text || (t.size() == 3 && !t.is_mark(2, ';')) || t.size() > 3)
        return std::nullopt;
    static const std::regex kBody(
        R"(\s*begin\s+perform\s+compat\.history_trigger\(\s*'([a-z0-9_]+)'\s*,\s*'[a-z0-9_]+'\s*\)\s*;\s*end\s*;?\s*)",
        std::regex::icase);
    std::smatch m;
    const std::string& body = t[1].text;
    if (!std::regex_match(body, m, kBody)) return std::nullopt;
    return lower(m.str(1));
}

bool routine_kind(const Shape& t, size_t i) {
    return t.is(i, "function") || t.is(i, "procedure") || t.is(i, "proc") || t.is(i, "view");
}

}  // namespace

bool leaves_watched_alone(std::string_view statement, WriteScope& scope) {
    auto list = tokens(statement);
    if (!list) return false;
    // A second statement after a semicolon is not judged: the text as a whole may write.
    for (size_t i = 0; i + 1 < list->size(); ++i)
        if ((*list)[i].kind == Token::Mark && (*list)[i].text == ";") return false;
    Shape t(std::move(*list));
    if (t.size() == 0) return true;

    if (t.is(0, "select")) return !t.acts_beyond({});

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
        return writable(scope, target, false) && !t.acts_beyond({0, table->second});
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
        if (routine_kind(t, k)) return true;
        if (k != 1) return false;
        if (t.is(1, "table")) {
            auto table = t.table_at(2);
            if (!table || t.acts_beyond({0}) || scope.watched.count(table->first)) return false;
            scope.plain.insert(table->first);
            return true;
        }
        while (t.is(k, "unique") || t.is(k, "clustered") || t.is(k, "nonclustered")) ++k;
        return t.is(k, "index") && !t.acts_beyond({0});
    }
    if (t.is(0, "alter")) {
        if (routine_kind(t, 1)) return true;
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
        if (routine_kind(t, 1)) return !t.acts_beyond({0});
        return t.is(1, "index") && !t.acts_beyond({0});
    }
    if (auto table = history_trigger_table(t)) {
        // Its table has a trigger from now on, and so is no longer written without consequence.
        scope.plain.erase(*table);
        return true;
    }
    if (t.is(0, "set")) return t.is_name(1) && kOptions.count(t[1].text) && !t.acts_beyond({0});
    if (t.is(0, "begin")) return (t.is(1, "tran") || t.is(1, "transaction")) && !t.acts_beyond({0});
    if (t.is(0, "commit")) return !t.acts_beyond({0});
    return false;
}

}  // namespace tk::fixers
