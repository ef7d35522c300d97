/*
 * Reads a database's catalogue into snapshots of canonical text, turns two snapshots into a list
 * of changes, and checks that list against an expected one. read_schema builds one detail string
 * per column, key and index; schema_effect compares two snapshots and writes sorted lines such as
 * "+column t.c int null"; compare_effect parses expected and actual lines and returns what does
 * not pair up. The comparison is by plain text, so the details read from the catalogue and those
 * parsed from a line must be spelled alike, and the defaults of both go through normal_default. A
 * snapshot can be passed to the next read_schema, which then reuses its default texts.
 */
#include "upgrade/step/schema.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>

#include "toolkit/text.h"

namespace upgrade::testing {

namespace {

std::string str(std::string_view s) { return std::string(s); }

std::string low(std::string_view s) { return tk::lower(tk::trim(s)); }

// Takes a plain char as it is; the <cctype> functions would need a cast to unsigned char for
// negative values.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// ---- Defaults --------------------------------------------------------------------------------------

// The position of the bracket that closes the one at `open`, outside quoted texts; npos when none.
size_t closing(std::string_view s, size_t open) {
    // `open` has to be the position of a '(' so that depth starts at 1; the bracket that brings it
    // back to 0 is the partner. A doubled quote inside a text ('it''s') flips the flag twice and
    // leaves it as it was.
    int depth = 0;
    bool quoted = false;
    for (size_t i = open; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Peels one pair per turn, so "((0))" becomes "0". The partner of the first bracket has to be the
// last character: in "(a)+(b)" it stands at 2, not at 6, so the text stays whole and is not cut to
// "a)+(b".
std::string without_outer_parens(std::string s) {
    for (;;) {
        s = str(tk::trim(s));
        if (s.size() < 2 || s.front() != '(' || closing(s, 0) != s.size() - 1) return s;
        s = s.substr(1, s.size() - 2);
    }
}

// Drops the stand-in's casts ("'N'::bpchar", "'-1'::integer", "'..'::timestamp without time zone",
// "x::numeric(12,3)").
std::string without_casts(std::string_view s) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            // A type name may hold blanks, dots and quoted parts, so the scan runs over all of
            // these; a bracketed size and any "[]" after it belong to the cast too. A "::" inside
            // quotes never gets here and stays as text.
            size_t j = i + 2;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_' || s[j] == ' ' ||
                                    s[j] == '.' || s[j] == '"'))
                ++j;
            if (j < s.size() && s[j] == '(') {
                size_t close = closing(s, j);
                if (close != std::string_view::npos) j = close + 1;
            }
            while (j + 1 < s.size() && s[j] == '[' && s[j + 1] == ']') j += 2;
            // Keep a blank that separated the cast from what follows.
            while (j > i + 2 && s[j - 1] == ' ') --j;
            // j is now the first character to keep, and the loop's own ++i moves there. From
            // "a::text || b" the blank before "||" was given back above, so the result is "a ||
            // b".
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// "-001.500" -> "-1.5"; nullopt when the text is no plain number.
std::optional<std::string> number_of(std::string_view s) {
    s = tk::trim(s);
    // The sign is held apart while the zeros are stripped and put back only on a value other than
    // "0", so "-0.00" ends as "0" and equals "0".
    std::string sign;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        if (s[0] == '-') sign = "-";
        s.remove_prefix(1);
    }
    size_t dot = s.find('.');
    std::string_view whole = s.substr(0, dot), frac = dot == std::string_view::npos ? "" : s.substr(dot + 1);
    // Refuses "", "-" and ".", but one side alone is enough: ".5" gives "0.5" and "5." gives "5".
    if (whole.empty() && frac.empty()) return std::nullopt;
    for (char c : whole)
        if (!is_digit(c)) return std::nullopt;
    for (char c : frac)
        if (!is_digit(c)) return std::nullopt;
    while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
    while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);
    std::string out = whole.empty() ? "0" : str(whole);
    if (!frac.empty()) out += "." + str(frac);
    if (out != "0") out = sign + out;
    return out;
}

// "1900.01.01", "1900-01-01 00:00:00" -> "1900-01-01"; nullopt for a text that is no date.
std::optional<std::string> date_of(std::string_view s) {
    // Both checks test the length first, so a short text such as "1900" fails at position 4
    // without reading past its end.
    auto digits = [&](size_t at, size_t n) {
        if (at + n > s.size()) return false;
        for (size_t i = at; i < at + n; ++i)
            if (!is_digit(s[i])) return false;
        return true;
    };
    auto sep = [&](size_t at) { return at < s.size() && (s[at] == '.' || s[at] == '-' || s[at] == '/'); };
    if (!digits(0, 4) || !sep(4) || !digits(5, 2) || !sep(7) || !digits(8, 2)) return std::nullopt;
    std::string date = str(s.substr(0, 4)) + "-" + str(s.substr(5, 2)) + "-" + str(s.substr(8, 2));
    std::string_view rest = s.substr(10);
    if (rest.empty()) return date;
    if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
    rest.remove_prefix(1);
    // Stays empty while the time holds nothing but zeros, so "1900-01-01 00:00:00.000" equals the
    // bare date. Any other digit keeps the time, cut to its first 8 characters: "12:30:00.000" is
    // written as "12:30:00".
    std::string time;
    for (char c : rest) {
        if (!is_digit(c) && c != ':' && c != '.') return std::nullopt;
        if (c != ':' && c != '.' && c != '0') time = "x";
    }
    if (time.empty()) return date;
    return date + " " + str(rest.substr(0, 8));
}

// ---- Lines -----------------------------------------------------------------------------------------

enum class Kind { Table, Column, Index, Pk, Fk };

// One line of an effect, taken apart. Expected and actual lines are both brought to this form, so
// matches can compare the fields as plain strings.
struct Change {
    char op = '+';
    Kind kind = Kind::Table;
    std::string table, name;  // lower case; name "*" stands for any
    std::string detail;       // canonical rest of the line (none for removals and tables)
};

// Knows the words in lower case only; parse lowers the word before it asks.
std::optional<Kind> kind_of(std::string_view word) {
    if (word == "table") return Kind::Table;
    if (word == "column") return Kind::Column;
    if (word == "index") return Kind::Index;
    if (word == "pk") return Kind::Pk;
    if (word == "fk") return Kind::Fk;
    return std::nullopt;
}

// The inverse of kind_of. The two must change together: a word written here that kind_of does not
// know would make compare_effect report the lines of text_of as unreadable.
const char* word_of(Kind k) {
    switch (k) {
        case Kind::Table: return "table";
        case Kind::Column: return "column";
        case Kind::Index: return "index";
        case Kind::Pk: return "pk";
        case Kind::Fk: return "fk";
    }
    return "";
}

// "(a, B ,c)" at the start of s -> "(a, b, c)", the rest after it in *rest.
std::optional<std::string> column_list(std::string_view s, std::string_view* rest) {
    // The list ends at the first ')'. Each name has to hold something, so "()" and "(a,,b)" give
    // nullopt; *rest is set only on success, and callers look at it only then.
    s = tk::trim(s);
    if (s.empty() || s[0] != '(') return std::nullopt;
    size_t close = s.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string out = "(";
    std::string_view inner = s.substr(1, close - 1);
    bool first = true;
    while (true) {
        size_t comma = inner.find(',');
        std::string name = low(inner.substr(0, comma));
        if (name.empty()) return std::nullopt;
        out += (first ? "" : ", ") + name;
        first = false;
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    *rest = tk::trim(s.substr(close + 1));
    return out + ")";
}

// A run of blanks counts as one separator, and each word comes out in lower case, so callers
// compare with lower-case keywords directly.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t b = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > b) out.push_back(tk::lower(s.substr(b, i - b)));
    }
    return out;
}

// The canonical detail of a column: "<type> null|not null[ identity][ default <v>]".
std::optional<std::string> column_detail(std::string_view s) {
    s = tk::trim(s);
    // The default is the rest of the line after the word "default" (it may hold blanks).
    std::string lowered = tk::lower(s);
    // The search runs on the lower-case copy but the cut is made in the original at the same
    // offset, so quoted text in a default keeps its case. The word has to end there: in "
    // default_x" the next character is neither a blank nor the end, and the search goes on.
    std::optional<std::string> def;
    for (size_t at = lowered.find(" default"); at != std::string::npos; at = lowered.find(" default", at + 1))
        if (at + 8 == lowered.size() || lowered[at + 8] == ' ') {
            def = normal_default(s.substr(at + 8));
            s = s.substr(0, at);
            break;
        }
    std::vector<std::string> w = words(s);
    // The type runs up to "null" or "not null"; blanks inside its brackets do not count.
    size_t n = 0;
    // Joining the words without blanks turns "numeric(12, 3) not null" into the type
    // "numeric(12,3)", which is how type_of spells it. A line with no type, or with neither "null"
    // nor "not null", is refused.
    std::string type;
    for (; n < w.size() && w[n] != "null" && w[n] != "not"; ++n) type += w[n];
    if (type.empty() || n == w.size()) return std::nullopt;
    std::string out = type;
    if (w[n] == "not") {
        if (n + 1 >= w.size() || w[n + 1] != "null") return std::nullopt;
        out += " not null";
        n += 2;
    } else {
        out += " null";
        ++n;
    }
    if (n < w.size() && w[n] == "identity") {
        out += " identity";
        ++n;
    }
    // A word left over makes the whole line unreadable, so a misspelt one is reported by
    // compare_effect instead of being dropped silently.
    if (n != w.size()) return std::nullopt;
    // A default that normalises to nothing is left out, as read_schema also does.
    if (def && !def->empty()) out += " default " + *def;
    return out;
}

// Writes only what departs from the usual: a primary key counts as clustered and an index as
// nonclustered unless the line says otherwise. "(A,b) unique nonclustered" gives "(a, b) unique"
// for an index; for a primary key the word "unique" is refused. read_schema must follow the same
// rule, or equal indexes would compare as different.
std::optional<std::string> index_detail(std::string_view s, Kind k) {
    std::string_view rest;
    auto cols = column_list(s, &rest);
    if (!cols) return std::nullopt;
    bool unique = false, clustered = k == Kind::Pk;
    for (const std::string& w : words(rest)) {
        if (w == "unique" && k == Kind::Index) unique = true;
        else if (w == "clustered") clustered = true;
        else if (w == "nonclustered") clustered = false;
        else return std::nullopt;
    }
    std::string out = *cols;
    if (unique) out += " unique";
    if (k == Kind::Index && clustered) out += " clustered";
    if (k == Kind::Pk && !clustered) out += " nonclustered";
    return out;
}

// Normalises "(A,B) -> T(X, Y)" to "(a, b) -> t (x, y)", the spelling read_schema builds row by
// row. Both column lists and the referenced table are required, and nothing may follow the second
// list.
std::optional<std::string> fk_detail(std::string_view s) {
    std::string_view rest;
    auto cols = column_list(s, &rest);
    if (!cols || rest.substr(0, 2) != "->") return std::nullopt;
    rest = tk::trim(rest.substr(2));
    size_t open = rest.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    std::string ref = low(rest.substr(0, open));
    std::string_view after;
    auto ref_cols = column_list(rest.substr(open), &after);
    if (ref.empty() || !ref_cols || !after.empty()) return std::nullopt;
    return *cols + " -> " + ref + " " + *ref_cols;
}

// Reads "<op><kind> <target> <detail>" with no blank between the sign and the kind. Whatever does
// not fit to the end gives nullopt, so the caller can report the line; nothing is guessed or half
// accepted. Letter case and spacing are levelled here, outside quoted defaults.
std::optional<Change> parse(std::string_view line) {
    line = tk::trim(line);
    if (line.size() < 2 || (line[0] != '+' && line[0] != '-' && line[0] != '~')) return std::nullopt;
    Change c;
    c.op = line[0];
    line.remove_prefix(1);
    size_t blank = line.find(' ');
    auto kind = kind_of(tk::lower(line.substr(0, blank)));
    if (!kind || blank == std::string_view::npos) return std::nullopt;
    c.kind = *kind;
    // Only a column can change in place; schema_effect writes a changed key or index as a removal
    // and an addition.
    if (c.op == '~' && c.kind != Kind::Column) return std::nullopt;
    line = tk::trim(line.substr(blank + 1));
    blank = line.find(' ');
    std::string target = low(line.substr(0, blank));
    std::string_view rest = blank == std::string_view::npos ? std::string_view() : tk::trim(line.substr(blank + 1));
    if (c.kind == Kind::Table) {
        if (target.empty() || target.find('.') != std::string::npos || !rest.empty()) return std::nullopt;
        c.table = target;
        return c;
    }
    // The first dot parts the table from the name, and neither side may be empty. A name of "*"
    // passes here like any other and gets its meaning in matches.
    size_t dot = target.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) return std::nullopt;
    c.table = target.substr(0, dot);
    c.name = target.substr(dot + 1);
    // A removal names its target and nothing more. schema_effect writes removals without a detail
    // as well, so the empty details match.
    if (c.op == '-') {
        if (!rest.empty()) return std::nullopt;
        return c;
    }
    std::optional<std::string> detail;
    switch (c.kind) {
        case Kind::Column: detail = column_detail(rest); break;
        case Kind::Index:
        case Kind::Pk: detail = index_detail(rest, c.kind); break;
        case Kind::Fk: detail = fk_detail(rest); break;
        case Kind::Table: break;
    }
    if (!detail) return std::nullopt;
    c.detail = *detail;
    return c;
}

// Writes the form that parse reads back. Messages made with it therefore show the canonical
// spelling, not the line as it was typed.
std::string text_of(const Change& c) {
    std::string out = std::string(1, c.op) + word_of(c.kind) + " " + c.table;
    if (c.kind != Kind::Table) out += "." + c.name;
    if (!c.detail.empty()) out += " " + c.detail;
    return out;
}

// "*" frees only the name; sign, kind, table and detail must still agree. "+index t.* (a)" matches
// an index of any name on t with the key (a), but not one that is also unique.
bool matches(const Change& want, const Change& got) {
    return want.op == got.op && want.kind == got.kind && want.table == got.table && want.detail == got.detail &&
           (want.name == got.name || want.name == "*" || got.name == "*");
}

// ---- Reading the catalogue ----------------------------------------------------------------------------

std::vector<db::Row> rows(db::Connection& c, std::string_view sql, bool native) {
    // `native` picks the call: the queries on pg_ catalogues go through execute_native, those on
    // INFORMATION_SCHEMA and the sys tables through execute. A code of 0 or less throws with the
    // query's text, so a failed read cannot pass for an empty schema. Only the first result set is
    // returned.
    std::vector<db::ResultSet> sets;
    int code = native ? c.execute_native(sql, {}, &sets) : c.execute(sql, {}, &sets);
    if (code <= 0) throw std::runtime_error("reading the schema: " + c.last_error() + "\n" + str(sql));
    return sets.empty() ? std::vector<db::Row>{} : sets[0].rows;
}

// A catalogue name as the views show it, in lower case: the name itself, or for a long one the
// full name it stands for (written out here: as a call per row it would cost more than the query).
std::string shown(const std::string& name) {
    return "lower(CASE WHEN octet_length(" + name + ") < 55 THEN " + name + "::text ELSE compat.display_name(" + name +
           ") END)";
}

// Null becomes an empty text. Trimming and lowering each name here makes the map keys agree
// between queries and with the names parse produces.
std::string text(const db::Value& v) { return v.is_null() ? std::string() : low(v.text()); }

// Accepts a bool as well as a number, where anything but 0 counts as true.
bool flag(const db::Value& v) { return v.is<bool>() ? v.as<bool>() : v.integer() != 0; }

std::string type_of(const db::Row& r) {
    // DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE at 2..5
    std::string t = text(r[2]);
    for (const char* sized : {"char", "varchar", "nchar", "nvarchar", "binary", "varbinary"})
        if (t == sized) {
            // A negative length stands for "max": varchar with -1 gives "varchar(max)", with 20
            // "varchar(20)". There is no blank inside the brackets because column_detail writes
            // none either.
            long long len = r[3].integer();
            return t + "(" + (len < 0 ? std::string("max") : std::to_string(len)) + ")";
        }
    if (t == "numeric" || t == "decimal")
        return t + "(" + std::to_string(r[4].integer()) + "," + std::to_string(r[5].integer()) + ")";
    return t;
}

// Key "<table>.<name>" -> detail, for the lines of one table.
void lines_of(const std::map<std::string, std::string>& m, const std::string& table, Kind kind, char op,
              std::vector<Change>& out) {
    // Keys with one prefix lie side by side in a sorted map, so the walk starts at the first and
    // stops at the first that differs. The dot belongs to the prefix; without it "order" would
    // also take the entries of "orders".
    for (auto it = m.lower_bound(table + "."); it != m.end() && it->first.compare(0, table.size() + 1, table + ".") == 0;
         ++it)
        out.push_back({op, kind, table, it->first.substr(table.size() + 1), op == '-' ? std::string() : it->second});
}

}  // namespace

// Brings a default to one spelling whether it comes from an expected line or from the catalogue:
// outer brackets, casts and known schema prefixes go, names are lowered, and a number or date gets
// a single form. "('N'::bpchar)" gives "'N'", and "((0))" and "'0'::numeric" both give "0".
std::string normal_default(std::string_view text) {
    std::string s = without_outer_parens(str(text));
    // Removing a cast can bare a bracket pair and the other way round, so both run until nothing
    // changes. "(('-1')::integer)" loses its outer pair, then the cast, then the inner pair, and
    // leaves "'-1'".
    for (std::string prev; prev != s;) {
        prev = s;
        s = without_outer_parens(without_casts(s));
    }
    // Names outside quoted texts in lower case, without a schema.
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted) {
            // A prefix counts only where a name begins, so "dbo.f()" becomes "f()" while
            // "mydbo.f()" keeps its text.
            bool starts = i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_');
            bool skipped = false;
            for (std::string_view schema : {"compat.", "dbo.", "public."})
                if (starts && tk::lower(std::string_view(s).substr(i, schema.size())) == schema) {
                    // Stops on the prefix's last character, since the outer loop steps once more.
                    // The flag is needed because a `continue` in here would only go on to the next
                    // schema name.
                    i += schema.size() - 1;
                    skipped = true;
                    break;
                }
            if (skipped) continue;
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        out += c;
    }
    // True only for one single literal: the next quote after the first has to be the last
    // character. "'a' || 'b'" and "'it''s'" fail this test and stay as they are. A quoted number
    // loses its quotes, so "'-001.500'" and "-1.5" compare equal; a date keeps them.
    if (out.size() >= 2 && out.front() == '\'' && out.back() == '\'' && out.find('\'', 1) == out.size() - 1) {
        std::string inner = out.substr(1, out.size() - 2);
        if (auto n = number_of(inner)) return *n;
        if (auto d = date_of(inner)) return "'" + *d + "'";
        return out;
    }
    if (auto n = number_of(out)) return *n;
    return out;
}

// Collects the parts in an order that later steps rely on: tables first, since columns of anything
// else are skipped; identities and defaults before the columns whose details include them; indexes
// before the primary keys, which need their clustered flag. `previous` may be null, and then each
// default's text is asked for.
Schema read_schema(db::Connection& c, const Schema* previous) {
    Schema s;
    for (const db::Row& r : rows(c, "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE'", false))
        s.tables[text(r[0])] = str(tk::trim(r[0].text()));

    // Keys "<table>.<column>", looked up when the column details are put together below.
    std::set<std::string> identity;
    for (const db::Row& r :
         rows(c,
              "SELECT " + shown("t.relname") + ", " + shown("a.attname") + " "
              "FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid "
              "WHERE t.relnamespace = 'public'::regnamespace AND a.attidentity <> '' AND a.attnum > 0 "
              "AND NOT a.attisdropped",
              true))
        identity.insert(text(r[0]) + "." + text(r[1]));

    // The defaults, in the text COLUMN_DEFAULT gives them. Writing out a default's expression is the
    // dear part of the catalogue's answer, so the text is asked only for the defaults that are new
    // since the snapshot before (a default made again is a new one, with an id of its own).
    std::map<std::string, std::string> defaults;  // column key -> normal form
    // Ids separated by commas, ready for the IN list.
    std::string unknown;
    const std::vector<db::Row> made =
        rows(c,
             "SELECT d.oid, " + shown("t.relname") + ", " + shown("a.attname") + " "
             "FROM pg_attrdef d JOIN pg_class t ON t.oid = d.adrelid "
             "JOIN pg_attribute a ON a.attrelid = d.adrelid AND a.attnum = d.adnum "
             "WHERE t.relnamespace = 'public'::regnamespace",
             true);
    // Only ids that exist now are carried over, so the texts of dropped defaults do not pile up
    // from snapshot to snapshot. The carried text is already in normal form.
    for (const db::Row& r : made) {
        long long id = r[0].integer();
        if (auto known = previous ? previous->default_texts.find(id) : s.default_texts.end();
            previous && known != previous->default_texts.end())
            s.default_texts[id] = known->second;
        else
            unknown += (unknown.empty() ? "" : ",") + std::to_string(id);
    }
    // With no new default the query is skipped; "IN ()" would be a syntax error.
    if (!unknown.empty())
        for (const db::Row& r : rows(c,
                                     "SELECT d.oid, '(' || pg_get_expr(d.adbin, d.adrelid) || ')' FROM pg_attrdef d "
                                     "WHERE d.oid IN (" + unknown + ")",
                                     true))
            s.default_texts[r[0].integer()] = normal_default(r[1].text());
    // Runs after both sources have filled default_texts; any earlier, operator[] would put empty
    // texts in place of those still to be fetched.
    for (const db::Row& r : made) defaults[text(r[1]) + "." + text(r[2])] = s.default_texts[r[0].integer()];

    for (const db::Row& r : rows(c,
                                 "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, "
                                 "NUMERIC_SCALE, IS_NULLABLE FROM INFORMATION_SCHEMA.COLUMNS",
                                 false)) {
        std::string table = text(r[0]);
        if (!s.tables.count(table)) continue;  // a view's
        std::string key = table + "." + text(r[1]);
        // The order type, null, identity, default has to be the one column_detail writes, because
        // the two strings are compared whole.
        std::string detail = type_of(r) + (text(r[6]) == "no" ? " not null" : " null");
        if (identity.count(key)) detail += " identity";
        if (auto d = defaults.find(key); d != defaults.end() && !d->second.empty()) detail += " default " + d->second;
        s.columns[key] = detail;
    }

    // Primary keys with their columns in key order; their clustered flag comes with the indexes.
    std::map<std::string, std::string> pk_columns;
    for (const db::Row& r : rows(c,
                                 "SELECT tc.TABLE_NAME, tc.CONSTRAINT_NAME, k.COLUMN_NAME "
                                 "FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
                                 "JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE k ON k.CONSTRAINT_NAME = tc.CONSTRAINT_NAME "
                                 "AND k.TABLE_NAME = tc.TABLE_NAME "
                                 "WHERE tc.CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                 "ORDER BY tc.TABLE_NAME, tc.CONSTRAINT_NAME, k.ORDINAL_POSITION",
                                 false)) {
        // The rows come sorted by key position, so appending gives "a, b" in key order.
        std::string& cols = pk_columns[text(r[0]) + "." + text(r[1])];
        cols += (cols.empty() ? "" : ", ") + text(r[2]);
    }

    // Indexes as sysindexes names them (SQL Server scopes an index name to its table), with the key
    // columns that INDEX_COL would give. A primary key's index is its key's.
    std::map<std::string, bool> pk_clustered;  // by table
    // Where index_meta has no row for an index, its name comes from display_name and it counts as
    // clustered only if it is the primary key's, the same assumption index_detail makes. The inner
    // query walks indkey from 0 to indnkeyatts - 1, so columns that are merely included in the
    // index are left out.
    for (const db::Row& r :
         rows(c,
              "SELECT " + shown("t.relname") + ", lower(coalesce(m.name, compat.display_name(ic.relname))), "
              "i.indisunique, coalesce(m.clustered, i.indisprimary), i.indisprimary, "
              "(SELECT string_agg(" + shown("a.attname") + ", ', ' ORDER BY k.n) "
              " FROM generate_series(0, i.indnkeyatts - 1) AS k(n) "
              " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[k.n]) "
              "FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid JOIN pg_class t ON t.oid = i.indrelid "
              "LEFT JOIN compat.index_meta m ON m.relid = i.indrelid AND m.internal = ic.relname "
              "WHERE ic.relnamespace = 'public'::regnamespace",
              true)) {
        std::string table = text(r[0]);
        bool clustered = flag(r[3]);
        // The primary key's index leaves only its flag behind and gets no entry in s.indexes;
        // otherwise one new key would show up as two changes.
        if (flag(r[4])) {
            pk_clustered[table] = clustered;
            continue;
        }
        s.indexes[table + "." + text(r[1])] =
            "(" + text(r[5]) + ")" + (flag(r[2]) ? " unique" : "") + (clustered ? " clustered" : "");
    }
    // A table has at most one primary key, so the table's name is enough to find the flag. With no
    // flag found the key counts as clustered, and only "nonclustered" is written out.
    for (const auto& [key, cols] : pk_columns) {
        std::string table = key.substr(0, key.find('.'));
        auto cl = pk_clustered.find(table);
        s.pks[key] = "(" + cols + ")" + (cl != pk_clustered.end() && !cl->second ? " nonclustered" : "");
    }

    for (const db::Row& r : rows(c,
                                 "SELECT t.name, o.name, fc.name, rt.name, rc.name FROM sysforeignkeys f "
                                 "JOIN sysobjects o ON o.id = f.constid JOIN sysobjects t ON t.id = f.fkeyid "
                                 "JOIN syscolumns fc ON fc.id = f.fkeyid AND fc.colid = f.fkey "
                                 "JOIN sysobjects rt ON rt.id = f.rkeyid "
                                 "JOIN syscolumns rc ON rc.id = f.rkeyid AND rc.colid = f.rkey "
                                 "ORDER BY t.name, o.name, f.keyno",
                                 false)) {
        std::string& fk = s.fks[text(r[0]) + "." + text(r[1])];
        // One line per key; a key of several columns lists them in key order on both sides.
        std::string from = text(r[2]), to = text(r[4]), ref = text(r[3]);
        if (fk.empty()) {
            fk = "(" + from + ") -> " + ref + " (" + to + ")";
        } else {
            size_t arrow = fk.find(") -> ");
            // Puts the next pair into the text built so far. With "(a) -> r (x)" and the row b, y,
            // the part before ") -> " gets ", b", the rest loses its final bracket, and ", y)"
            // closes it: "(a, b) -> r (x, y)". The order by keyno keeps both lists in step.
            fk = fk.substr(0, arrow) + ", " + from + fk.substr(arrow, fk.size() - arrow - 1) + ", " + to + ")";
        }
    }
    return s;
}

// A new table is written with all its columns, keys and indexes, a dropped one as a single line.
// Names are all it has to go by, so a renamed table appears as one dropped and one added.
std::vector<std::string> schema_effect(const Schema& before, const Schema& after) {
    std::vector<Change> out;
    for (const auto& [table, shown] : after.tables) {
        if (before.tables.count(table)) continue;
        out.push_back({'+', Kind::Table, table, {}, {}});
        lines_of(after.columns, table, Kind::Column, '+', out);
        lines_of(after.pks, table, Kind::Pk, '+', out);
        lines_of(after.indexes, table, Kind::Index, '+', out);
        lines_of(after.fks, table, Kind::Fk, '+', out);
    }
    for (const auto& [table, shown] : before.tables)
        if (!after.tables.count(table)) out.push_back({'-', Kind::Table, table, {}, {}});
    // Within the tables present before and after.
    auto both = [&](const std::string& key) {
        // Parts of a table that was added or dropped are kept out here; the lines written above
        // already cover them.
        std::string table = key.substr(0, key.find('.'));
        return before.tables.count(table) && after.tables.count(table);
    };
    auto compare = [&](const std::map<std::string, std::string>& b, const std::map<std::string, std::string>& a,
                       Kind kind) {
        auto change = [&](char op, const std::string& key, const std::string& detail) {
            size_t dot = key.find('.');
            out.push_back({op, kind, key.substr(0, dot), key.substr(dot + 1), detail});
        };
        for (const auto& [key, detail] : a) {
            if (!both(key)) continue;
            auto it = b.find(key);
            if (it == b.end()) {
                change('+', key, detail);
            } else if (it->second != detail) {
                // Only a column's new detail is written, not its old one. For the other kinds the
                // removal carries no detail and the addition carries the new one.
                if (kind == Kind::Column) {
                    change('~', key, detail);
                } else {
                    change('-', key, {});
                    change('+', key, detail);
                }
            }
        }
        for (const auto& [key, detail] : b)
            if (both(key) && !a.count(key)) change('-', key, {});
    };
    compare(before.columns, after.columns, Kind::Column);
    compare(before.pks, after.pks, Kind::Pk);
    compare(before.indexes, after.indexes, Kind::Index);
    compare(before.fks, after.fks, Kind::Fk);
    std::vector<std::string> lines;
    for (const Change& c : out) lines.push_back(text_of(c));
    // Sorting the finished text groups the additions first, then removals, then changes, as '+' <
    // '-' < '~' in ASCII.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// An empty result means the two lists agree. Problems come in the order unreadable, missing,
// unexpected, and an unreadable line takes no part in the pairing.
std::vector<std::string> compare_effect(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::vector<std::string> problems;
    std::vector<Change> want, got;
    for (const std::string& line : expected) {
        if (auto c = parse(line)) want.push_back(*c);
        else problems.push_back("unreadable: " + line);
    }
    for (const std::string& line : actual) {
        if (auto c = parse(line)) got.push_back(*c);
        else problems.push_back("unreadable: " + line);
    }
    // Each actual line can be claimed once, so an expected line given twice needs two actual ones.
    std::vector<bool> used(got.size(), false);
    std::vector<std::string> missing;
    // Named lines first, so that a "*" takes what no named line claims.
    for (int pass = 0; pass < 2; ++pass)
        for (const Change& w : want) {
            // Pass 0 takes the named lines, pass 1 those with "*". Say "+index t.* (a)" and
            // "+index t.ix (a)" are expected and ix and iy were made: were "*" served first it
            // would claim ix, leaving the named line missing and iy unexpected.
            if ((w.name == "*") != (pass == 1)) continue;
            bool found = false;
            for (size_t i = 0; i < got.size() && !found; ++i)
                if (!used[i] && matches(w, got[i])) used[i] = found = true;
            if (!found) missing.push_back("missing: " + text_of(w));
        }
    problems.insert(problems.end(), missing.begin(), missing.end());
    for (size_t i = 0; i < got.size(); ++i)
        if (!used[i]) problems.push_back("unexpected: " + text_of(got[i]));
    return problems;
}

}  // namespace upgrade::testing
