#include "upgrade/step/contents.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "toolkit/text.h"
#include "upgrade/step/schema.h"

namespace upgrade::testing {

namespace {

bool unique_id(std::string_view v) {
    if (v.size() != 10 || v[0] != '_') return false;
    return std::all_of(v.begin() + 1, v.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

bool integer_type(const std::string& detail) {
    for (const char* t : {"int ", "smallint ", "tinyint ", "bigint ", "numeric("})
        if (detail.rfind(t, 0) == 0) return true;
    return false;
}

struct Table {
    std::string name;  // lower case
    db::ResultSet rows;
};

}  // namespace

std::string database_contents(db::Connection& c, const std::string& today) {
    Schema schema = read_schema(c);
    std::string out;
    for (const std::string& line : schema_effect({}, schema)) out += line + "\n";

    std::vector<Table> tables;
    for (const auto& [table, shown] : schema.tables) {
        if (table == "db_upgrade_runs") continue;
        std::vector<db::ResultSet> sets;
        if (c.execute("SELECT * FROM " + db::quote_ident(shown), {}, &sets) <= 0 || sets.empty())
            throw std::runtime_error("cannot read " + shown + ": " + c.last_error());
        tables.push_back({table, std::move(sets[0])});
    }

    // Each identity column's values by their rank, and the columns that refer to it.
    std::map<std::string, std::map<long long, long long>> ranks;  // "<table>.<column>" -> value -> rank
    std::map<std::string, std::string> refers;                     // "<table>.<column>" -> identity key
    for (const auto& [key, detail] : schema.columns) {
        if (detail.find(" identity") == std::string::npos) continue;
        ranks[key];
        const std::string table = key.substr(0, key.find('.')), column = key.substr(key.find('.') + 1);
        for (const auto& [other, other_detail] : schema.columns) {
            const std::string name = other.substr(other.find('.') + 1);
            if (other != key && integer_type(other_detail) && name.size() > column.size() &&
                name.compare(name.size() - column.size() - 1, std::string::npos, "_" + column) == 0)
                refers[other] = key;
        }
        for (const auto& [fk, fk_detail] : schema.fks) {
            // "(<column>) -> <table> (<column>)"
            size_t arrow = fk_detail.find(") -> ");
            if (fk_detail.substr(arrow + 5) != table + " (" + column + ")") continue;
            refers[fk.substr(0, fk.find('.')) + "." + fk_detail.substr(1, arrow - 1)] = key;
        }
    }
    for (const Table& t : tables)
        for (size_t i = 0; i < t.rows.columns.size(); ++i) {
            auto r = ranks.find(t.name + "." + tk::lower(t.rows.columns[i].name));
            if (r == ranks.end()) continue;
            std::vector<long long> values;
            for (const db::Row& row : t.rows.rows)
                if (!row[i].is_null()) values.push_back(row[i].integer());
            std::sort(values.begin(), values.end());
            for (size_t k = 0; k < values.size(); ++k) r->second.emplace(values[k], (long long)k + 1);
        }

    for (const Table& t : tables) {
        std::vector<size_t> order(t.rows.columns.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto name = [&](size_t i) { return tk::lower(t.rows.columns[i].name); };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return name(a) < name(b); });
        // The rank map each column's values go through, when it has one.
        std::vector<const std::map<long long, long long>*> mapped(order.size(), nullptr);
        std::string head = "rows " + t.name + ":";
        for (size_t k = 0; k < order.size(); ++k) {
            std::string key = t.name + "." + name(order[k]);
            if (auto r = ranks.find(key); r != ranks.end()) mapped[k] = &r->second;
            if (auto f = refers.find(key); f != refers.end()) mapped[k] = &ranks[f->second];
            head += " " + name(order[k]) + (mapped[k] ? "#" : "");
        }
        std::vector<std::string> lines;
        for (const db::Row& row : t.rows.rows) {
            std::string line;
            for (size_t k = 0; k < order.size(); ++k) {
                const db::Value& v = row[order[k]];
                std::string cell;
                if (v.is_null()) {
                    cell = "NULL";
                } else if (mapped[k]) {
                    auto at = mapped[k]->find(v.integer());
                    cell = at == mapped[k]->end() ? "?" + v.text() : "#" + std::to_string(at->second);
                } else {
                    cell = std::string(tk::rtrim(v.text()));
                    if (v.is<db::DateTime>() && !today.empty() && cell.rfind(today, 0) == 0) cell = "<today>";
                    else if (unique_id(cell)) cell = "<id>";
                    for (char& ch : cell)
                        if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
                }
                line += (k ? "\t" : "") + cell;
            }
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        out += head + " (" + std::to_string(lines.size()) + ")\n";
        for (const std::string& l : lines) out += "  " + l + "\n";
    }
    return out;
}

}  // namespace upgrade::testing
