// A result set written whole as a new table: the local backup of a database table.
#include <algorithm>
#include <set>

#include "platform/dbf/impl.h"

namespace dbf {

namespace {

size_t chars(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string sanitized(std::string_view column) {
    std::string s = lower(column);
    for (char& c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) c = '_';
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) s = "f_" + s;
    return s;
}

// Names of at most 10 characters, unique without regard to case. A column whose own name fits
// keeps it; the others are cut, and a cut name already taken gets a number at its end.
std::vector<std::string> field_names(const std::vector<db::Column>& columns) {
    std::vector<std::string> names(columns.size());
    std::set<std::string> taken;
    for (size_t i = 0; i < columns.size(); ++i) {
        std::string s = sanitized(columns[i].name);
        if (s.size() <= 10 && taken.insert(s).second) names[i] = s;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!names[i].empty()) continue;
        std::string base = sanitized(columns[i].name).substr(0, 10);
        std::string candidate = base;
        for (int k = 1; !taken.insert(candidate).second; ++k) {
            std::string end = std::to_string(k);
            candidate = base.substr(0, 10 - end.size()) + end;
        }
        names[i] = candidate;
    }
    return names;
}

enum class Kind { Text, Int, Big, Number, Logical, Real, Money, Date, DateTime };

Kind kind_of(const db::Column& c, const std::vector<db::Row>& rows, size_t i) {
    switch (c.type) {
        case db::ColType::Char:
        case db::ColType::VarChar:
        case db::ColType::Text: return Kind::Text;
        case db::ColType::Int:
        case db::ColType::SmallInt:
        case db::ColType::TinyInt: return Kind::Int;
        case db::ColType::BigInt: return Kind::Big;
        case db::ColType::Bit: return Kind::Logical;
        case db::ColType::Numeric: return Kind::Number;
        case db::ColType::Float: return Kind::Real;
        case db::ColType::Money: return Kind::Money;
        case db::ColType::Date: return Kind::Date;
        case db::ColType::DateTime: return Kind::DateTime;
        default: break;
    }
    // A column of a type the driver does not name: the values tell.
    for (const db::Row& r : rows) {
        const db::Value& v = r[i];
        if (v.is_null()) continue;
        if (v.is<bool>()) return Kind::Logical;
        if (v.is<int64_t>()) return Kind::Big;
        if (v.is<db::Decimal>()) return Kind::Number;
        if (v.is<double>()) return Kind::Real;
        if (v.is<db::Date>()) return Kind::Date;
        if (v.is<db::DateTime>()) return Kind::DateTime;
        return Kind::Text;
    }
    return Kind::Text;
}

Field field_for(const db::Column& c, const std::string& name, const std::vector<db::Row>& rows, size_t i,
                const std::string& file) {
    Field f;
    f.name = name;
    bool has_null = false;
    for (const db::Row& r : rows) has_null = has_null || r[i].is_null();
    f.nullable = c.nullable || has_null;
    switch (kind_of(c, rows, i)) {
        case Kind::Text: {
            size_t longest = 0;
            for (const db::Row& r : rows) {
                const db::Value& v = r[i];
                if (v.is<std::string>()) longest = std::max(longest, chars(v.as<std::string>()));
                else if (!v.is_null()) longest = std::max(longest, chars(v.text()));
            }
            size_t declared = c.width > 0 ? size_t(c.width) : 0;
            if (c.type == db::ColType::Text || longest > 254 || declared > 254) {
                f.type = 'M';
            } else {
                f.type = 'C';
                f.width = int(std::max<size_t>({declared, longest, 1}));
            }
            break;
        }
        case Kind::Int: f.type = 'I'; break;
        case Kind::Big: f.type = 'N'; f.width = 20; break;
        case Kind::Logical: f.type = 'L'; break;
        case Kind::Real: f.type = 'B'; break;
        case Kind::Money: f.type = 'Y'; break;
        case Kind::Date: f.type = 'D'; break;
        case Kind::DateTime: f.type = 'T'; break;
        case Kind::Number: {
            int scale = std::max(c.scale, 0);
            for (const db::Row& r : rows)
                if (r[i].is<db::Decimal>()) scale = std::max(scale, r[i].as<db::Decimal>().scale());
            if (scale > 18)
                throw Error("Local table " + file + ": column " + c.name + " has " + std::to_string(scale) +
                            " decimals; a dBase number field holds at most 18");
            size_t needed = 1;
            for (const db::Row& r : rows)
                if (!r[i].is_null()) needed = std::max(needed, r[i].decimal().round(scale).str().size());
            // Declared: precision digits, a sign and the point.
            int declared = c.width > 0 ? c.width + 1 + (scale > 0 ? 1 : 0) : 0;
            int width = std::max(int(needed), declared > 20 ? 0 : declared);
            if (scale > 0) width = std::max(width, scale + 2);
            if (width > 20)
                throw Error("Local table " + file + ": column " + c.name + " holds a number too long for a dBase number field (20 characters)");
            f.type = 'N';
            f.width = width;
            f.decimals = scale;
            break;
        }
    }
    return f;
}

}  // namespace

std::vector<std::string> write_result_set(const std::filesystem::path& path, const db::ResultSet& rs) {
    const std::string file = path.string();
    for (size_t r = 0; r < rs.rows.size(); ++r)
        if (rs.rows[r].size() != rs.columns.size())
            throw Error("Local table " + file + ": row " + std::to_string(r + 1) + " of the result set has " +
                        std::to_string(rs.rows[r].size()) + " values for " + std::to_string(rs.columns.size()) + " columns");
    std::vector<std::string> names = field_names(rs.columns);
    std::vector<Field> fields;
    for (size_t i = 0; i < rs.columns.size(); ++i) fields.push_back(field_for(rs.columns[i], names[i], rs.rows, i, file));
    // A row longer than a table allows moves its widest texts into the memo file.
    auto row_length = [&] {
        int n = 1;
        for (const Field& f : fields) n += f.type == 'C' || f.type == 'N' ? f.width : f.type == 'L' ? 1 : f.type == 'I' || f.type == 'M' ? 4 : 8;
        return n + int(fields.size() + 7) / 8;
    };
    while (row_length() > 65500) {
        auto widest = std::max_element(fields.begin(), fields.end(), [](const Field& a, const Field& b) {
            return (a.type == 'C' ? a.width : 0) < (b.type == 'C' ? b.width : 0);
        });
        if (widest == fields.end() || widest->type != 'C') break;
        widest->type = 'M';
        widest->width = 0;
    }
    Shape shape = Shape::make(fields, Layout{}, file);
    auto impl = build_table(path, shape, [&](Table::Impl& t) {
        for (const db::Row& r : rs.rows) t.append_values(r, false);
    });
    impl->close();
    return names;
}

}  // namespace dbf
