// The text form of a table, for tables kept in the repository.
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/dbf/impl.h"

namespace dbf {

namespace {

// Rewrites just the four characters that would break the line layout: a raw tab would split a
// cell, a raw newline would end the row, and a carriage return at the end of a line is dropped by
// parse_text. Doubling the backslash keeps the text \N apart from a null, since it is written as
// \\N and parse_cell compares the cell before unescaping it.
std::string escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// Null is tested first, because it needs a mark that no escaped text can produce. An empty date or
// date-time becomes an empty cell, which parse_cell turns back into the empty value. What no
// branch catches, such as whole numbers and decimals, goes through text().
std::string cell(const db::Value& v) {
    if (v.is_null()) return "\\N";
    if (v.is<std::string>()) return escape(v.as<std::string>());
    if (v.is<bool>()) return v.as<bool>() ? "T" : "F";
    if (v.is<db::Date>()) return v.as<db::Date>().empty() ? "" : v.as<db::Date>().iso();
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().empty() ? "" : v.as<db::DateTime>().iso();
    if (v.is<double>()) {
        char b[64];
        // Without a format argument to_chars writes the shortest digits that read back as the same
        // double. These fit easily in 64 bytes, so ec is not looked at.
        auto [end, ec] = std::to_chars(b, b + sizeof b, v.as<double>());
        return std::string(b, end);
    }
    return v.text();
}

// Carries the position for error messages through the parsing helpers. It holds source by
// reference, so the string must outlive it, and parse_text raises line before looking at each
// line, so the count starts at 1.
struct Reader {
    const std::string& source;
    size_t line = 0;
    Error error(const std::string& what) const {
        return Error("Table text " + source + ", line " + std::to_string(line) + ": " + what);
    }
};

Field parse_field(std::string_view definition, const Reader& rd) {
    // "name C(20)", "name N(12,3) null", "name D"
    std::istringstream in{std::string(definition)};
    // The fourth word exists to catch surplus input. A blank inside the brackets also fails:
    // "N(12, 3)" splits into "N(12," and "3)", and the latter is not "null".
    std::string name, type, extra, more;
    in >> name >> type >> extra >> more;
    if (name.empty() || type.empty() || !more.empty() || (!extra.empty() && extra != "null"))
        throw rd.error("a field line reads: field NAME TYPE [null]");
    Field f;
    f.name = name;
    f.type = type[0];
    f.nullable = extra == "null";
    if (type.size() > 1) {
        // Four characters is the shortest form with a width, as in C(5). For N(12,3), seven
        // characters long, the substr below starts at 2 and takes 4, leaving "12,3".
        if (type.size() < 4 || type[1] != '(' || type.back() != ')') throw rd.error("the field type " + type + " is not written TYPE(WIDTH[,DECIMALS])");
        std::string_view inside = std::string_view(type).substr(2, type.size() - 3);
        size_t comma = inside.find(',');
        auto number = [&](std::string_view s) {
            int v = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // Requiring the end pointer to reach the end of the text refuses "12x", and an empty
            // part, as in "N(12,)", fails through ec.
            if (ec != std::errc() || end != s.data() + s.size()) throw rd.error("the field type " + type + " has a bad number");
            return v;
        };
        f.width = number(inside.substr(0, comma));
        if (comma != std::string_view::npos) f.decimals = number(inside.substr(comma + 1));
    }
    return f;
}

// Undoes escape. An unknown escape is an error rather than literal text, so a mistyped cell is
// reported with its line instead of being stored altered.
std::string unescape(std::string_view s, const Reader& rd) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) throw rd.error("a cell ends with a lone backslash");
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: throw rd.error(std::string("unknown escape \\") + s[i]);
        }
    }
    return out;
}

// Turns one raw cell into a value of the kind the field type calls for. An empty cell is the blank
// value of its type (empty text, false, empty date, zero) and not null, which has to be written as
// \N and needs a nullable field.
db::Value parse_cell(std::string_view c, const Field& f, const Reader& rd) {
    if (c == "\\N") {
        if (!f.nullable) throw rd.error("null in field " + f.name + ", which is not nullable");
        return {};
    }
    auto bad = [&](const char* what) { return rd.error("field " + f.name + ": \"" + std::string(c) + "\" is not " + what); };
    switch (f.type) {
        case 'C':
        case 'M': return unescape(c, rd);
        case 'L':
            if (c == "T" || c == "t") return true;
            if (c == "F" || c == "f" || c.empty()) return false;
            throw bad("T or F");
        case 'D': {
            if (c.empty()) return db::Date{};
            auto d = db::Date::parse(c);
            if (!d) throw bad("a date");
            return *d;
        }
        case 'T': {
            if (c.empty()) return db::DateTime{};
            auto d = db::DateTime::parse(c);
            if (!d) throw bad("a date-time");
            return *d;
        }
        case 'B': {
            if (c.empty()) return 0.0;
            double d = 0;
            auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), d);
            if (ec != std::errc() || end != c.data() + c.size()) throw bad("a number");
            return d;
        }
        case 'I': {
            int64_t i = 0;
            if (c.empty()) return i;
            auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), i);
            if (ec != std::errc() || end != c.data() + c.size()) throw bad("a whole number");
            return i;
        }
        default: {  // N F Y
            // Y has four decimals whatever the field line says.
            int scale = f.type == 'Y' ? 4 : f.decimals;
            if (c.empty()) return scale ? db::Value(db::Decimal::from_units(0, scale)) : db::Value(int64_t(0));
            auto d = db::Decimal::parse(c);
            // A cell with a blank in it is refused here, even if Decimal::parse finds a number in
            // it.
            if (!d || c.find(' ') != std::string_view::npos) throw bad("a number");
            // A whole number comes back as int64_t just when neither the field nor the text has
            // decimals. Otherwise short fractions are padded: "1.5" in N(12,3) becomes 1.500,
            // while a longer fraction keeps its digits.
            if (scale == 0 && d->scale() == 0) return d->to_int64();
            return d->scale() < scale ? d->with_scale(scale) : *d;
        }
    }
}

// Gives one piece more than there are separators, so an empty text yields one empty piece and a
// trailing tab yields an empty last cell. The pieces are views into s, which must stay alive while
// they are used.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (size_t from = 0;;) {
        size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

TextTable parse_text(std::string_view text, const std::string& source) {
    TextTable t;
    Reader rd{source};
    std::vector<std::string_view> lines = split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final newline
    enum { Start, Fields, Rows } state = Start;
    for (std::string_view line : lines) {
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++rd.line;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // After "rows" nothing is skipped: an empty line is a row with one empty cell, and a
        // leading # is data.
        if (state != Rows && (line.empty() || line[0] == '#')) continue;
        if (state == Start) {
            std::istringstream in{std::string(line)};
            std::string word, format, more;
            int cp = 0;
            in >> word >> format >> cp >> more;
            if (word != "dbf" || (format != "foxpro" && format != "dbase3") || !more.empty())
                throw rd.error("the first line reads: dbf foxpro|dbase3 CODEPAGE");
            t.layout.format = format == "foxpro" ? Format::FoxPro : Format::DBase3;
            t.layout.codepage = cp;
            state = Fields;
        } else if (state == Fields) {
            if (line == "rows") {
                if (t.fields.empty()) throw rd.error("no field lines before \"rows\"");
                state = Rows;
            } else if (line.substr(0, 6) == "field ") {
                try {
                    t.fields.push_back(checked_field(parse_field(line.substr(6), rd), t.layout.format, source));
                } catch (const Error& e) {
                    // Errors from parse_field already carry source and line, known by their first
                    // 11 characters, and pass unchanged. Errors without that start, such as those
                    // about the field itself, get the line added here.
                    if (std::string_view(e.what()).substr(0, 11) == "Table text ") throw;
                    throw rd.error(e.what());
                }
            } else {
                throw rd.error("expected a field line or \"rows\"");
            }
        } else {
            std::vector<std::string_view> cells = split(line, '\t');
            // The deleted mark cannot clash with data, because a first cell holding the text \- is
            // written as \\-. It is removed before the count so that cells and fields line up by
            // index.
            bool del = !cells.empty() && cells[0] == "\\-";
            if (del) cells.erase(cells.begin());
            if (cells.size() != t.fields.size())
                throw rd.error(std::to_string(cells.size()) + " cells for " + std::to_string(t.fields.size()) + " fields");
            db::Row row;
            for (size_t i = 0; i < cells.size(); ++i) row.push_back(parse_cell(cells[i], t.fields[i], rd));
            t.rows.push_back(std::move(row));
            t.deleted.push_back(del);
        }
    }
    // A table without rows is fine, but the "rows" line must be there, so a text cut off among its
    // field lines is not taken for an empty table.
    if (state != Rows) throw Error("Table text " + source + ": it ends before its \"rows\" line");
    return t;
}

std::string format_text(const TextTable& t) {
    std::string out = std::string("dbf ") + (t.layout.format == Format::FoxPro ? "foxpro" : "dbase3") + " " +
                      std::to_string(t.layout.codepage) + "\n";
    for (const Field& f : t.fields) out += "field " + describe(f) + "\n";
    out += "rows\n";
    for (size_t r = 0; r < t.rows.size(); ++r) {
        // A deleted list shorter than the rows is allowed; rows beyond its end count as not
        // deleted.
        if (r < t.deleted.size() && t.deleted[r]) out += "\\-\t";
        for (size_t i = 0; i < t.rows[r].size(); ++i) {
            if (i) out += '\t';
            out += cell(t.rows[r][i]);
        }
        out += '\n';
    }
    return out;
}

TextTable to_text(const Table& table) {
    TextTable t;
    t.layout = Layout{table.format(), table.codepage()};
    t.fields = table.fields();
    // Deleted records are included, and both lists grow together, so rows[i] and deleted[i]
    // describe the same record.
    for (size_t r : table.records(Deleted::Included)) {
        t.rows.push_back(table.row(r));
        t.deleted.push_back(table.deleted(r));
    }
    return t;
}

// The shape is worked out from the fields before build_table is called, so a field list that
// Shape::make refuses stops the work before the rows are appended.
void write_table(const std::filesystem::path& path, const TextTable& t) {
    Shape shape = Shape::make(t.fields, t.layout, path.string());
    auto impl = build_table(path, shape, [&](Table::Impl& n) {
        for (size_t r = 0; r < t.rows.size(); ++r) n.append_values(t.rows[r], r < t.deleted.size() && t.deleted[r]);
    });
    impl->close();
}

void write_text_file(const std::filesystem::path& text_file, const std::filesystem::path& dbf_file) {
    // Binary mode hands the bytes to parse_text unchanged, which deals with carriage returns
    // itself.
    std::ifstream in(text_file, std::ios::binary);
    if (!in) throw Error("Table text " + text_file.string() + " cannot be read");
    std::stringstream buf;
    buf << in.rdbuf();
    // The text is parsed in full before write_table starts, so a malformed text throws without
    // touching the table file.
    write_table(dbf_file, parse_text(buf.str(), text_file.string()));
}

}  // namespace dbf
