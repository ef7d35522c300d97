#include "upgrade/step/contents.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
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

std::string hex(size_t h) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016zx", h);
    return buf;
}

// A column that names a row of one of several tables, the table given by another column of its
// row (a kind code, or the table's own name): no foreign key declares it, and after the integer keys
// it holds the row's identity value, which runs may number apart. A FIFO layer's lines are shown as
// what the line holds. A history row names its row by the key the row had when it was written (an
// old text key before the conversion, a deleted row's key), which may be another row's identity
// value now: with no row to show, such a key is an identity value and is left out. So are the old
// and new values a history row holds of a column that is an identity key or refers to one.
struct KindLink {
    const char *column, *kind_column;
    std::vector<std::pair<const char*, const char*>> kinds;  // kind -> table; none: the kind is the table
};
const std::map<std::string, KindLink>& kind_links() {
    static const std::vector<std::pair<const char*, const char*>> sources = {
        {"TS", "pirkimai_d"}, {"PS", "pardavimaig_d"}, {"GS", "gamyba_p"}};
    static const std::vector<std::pair<const char*, const char*>> consumers = {
        {"SP", "pardavimai_d"}, {"ST", "pirkimaig_d"}, {"SG", "gamyba_z"}};
    static const std::map<std::string, KindLink> links = {
        {"fifas.fif_kur_id", {"fif_kur_id", "fif_kur", consumers}},
        {"fifas.fif_iskur_id", {"fif_iskur_id", "fif_iskur", sources}},
        {"fifas.fif_gime_iskur_id", {"fif_gime_iskur_id", "fif_gime_iskur", sources}},
        {"istorija.ist_lent_id", {"ist_lent_id", "ist_lent", {}}},
    };
    return links;
}

// Text columns that hold the identity value of a row of one table: the tag by which the general
// journal's entries and rows name the old journal's row they were made from.
const std::map<std::string, std::string>& text_links() {
    static const std::map<std::string, std::string> links = {
        {"bzurnalas_h.bzh_sys2015", "bzurnalas"},
        {"bzurnalas_d.bzd_sys2015", "bzurnalas"},
    };
    return links;
}

struct Table {
    std::string name;  // lower case
    db::ResultSet rows;
    std::vector<size_t> order;   // columns by name
    std::vector<std::string> keys;  // "<table>.<column>" in that order
    int identity = -1;           // position (in `order`) of the identity column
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
        Table t{table, std::move(sets[0]), {}, {}, -1};
        t.order.resize(t.rows.columns.size());
        for (size_t i = 0; i < t.order.size(); ++i) t.order[i] = i;
        auto name = [&](size_t i) { return tk::lower(t.rows.columns[i].name); };
        std::sort(t.order.begin(), t.order.end(), [&](size_t a, size_t b) { return name(a) < name(b); });
        for (size_t k = 0; k < t.order.size(); ++k) {
            t.keys.push_back(table + "." + name(t.order[k]));
            auto col = schema.columns.find(t.keys.back());
            if (col != schema.columns.end() && col->second.find(" identity") != std::string::npos) t.identity = int(k);
        }
        tables.push_back(std::move(t));
    }

    // The columns that refer to an identity column: by a declared foreign key, or by their name.
    std::map<std::string, std::string> refers;  // "<table>.<column>" -> identity "<table>.<column>"
    for (const auto& [key, detail] : schema.columns) {
        if (detail.find(" identity") == std::string::npos) continue;
        const std::string table = key.substr(0, key.find('.')), column = key.substr(key.find('.') + 1);
        for (const auto& [other, other_detail] : schema.columns) {
            const std::string name = other.substr(other.find('.') + 1);
            if (other != key && integer_type(other_detail) && name.size() > column.size() &&
                name.compare(name.size() - column.size() - 1, std::string::npos, "_" + column) == 0)
                refers[other] = key;
        }
        for (const auto& [fk, fk_detail] : schema.fks) {
            // "(<column>) -> <table> (<column>)[ on update cascade]"
            size_t arrow = fk_detail.find(") -> ");
            if (fk_detail.compare(arrow + 5, std::string::npos, table + " (" + column + ")") != 0 &&
                fk_detail.substr(arrow + 5).rfind(table + " (" + column + ") ", 0) != 0)
                continue;
            refers[fk.substr(0, fk.find('.')) + "." + fk_detail.substr(1, arrow - 1)] = key;
        }
    }

    // "<table>" -> the key of its identity column, for the kind links.
    std::map<std::string, std::string> identity_of;
    for (const Table& t : tables)
        if (t.identity >= 0) identity_of[t.name] = t.keys[size_t(t.identity)];

    auto plain = [&](const db::Value& v) {
        if (v.is_null()) return std::string("NULL");
        std::string cell(tk::rtrim(v.text()));
        if (v.is<db::DateTime>() && !today.empty() && cell.rfind(today, 0) == 0) return std::string("<today>");
        if (unique_id(cell)) return std::string("<id>");
        for (char& ch : cell)
            if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
        return cell;
    };
    // A history row's old or new value (column k) of a column that holds identity values.
    auto identity_value = [&](const Table& t, const db::Row& row, size_t k) {
        const std::string& key = t.keys[k];
        if ((key != "istorija.ist_old" && key != "istorija.ist_new") || row[t.order[k]].is_null()) return false;
        std::string table, column;
        for (size_t i = 0; i < t.rows.columns.size(); ++i) {
            const std::string name = tk::lower(t.rows.columns[i].name);
            if (row[i].is_null()) continue;
            if (name == "ist_lent") table = tk::lower(tk::trim(row[i].text()));
            if (name == "ist_pav") column = tk::lower(tk::trim(row[i].text()));
        }
        const std::string named = table + "." + column;
        auto col = schema.columns.find(named);
        return refers.count(named) || (col != schema.columns.end() && col->second.find(" identity") != std::string::npos);
    };
    // An identity value stands for its row: it is shown as what the row holds, so that two runs
    // whose inserts came in another order or used other numbers (a rolled-back insert uses one up)
    // compare alike. First by the row's own values, then with its references to other identity
    // rows shown the same way, so that rows told apart only by a reference still differ.
    std::map<std::string, std::map<long long, std::string>> content;  // identity key -> value -> text
    auto row_text = [&](const Table& t, const db::Row& row, bool with_references) {
        std::string line;
        for (size_t k = 0; k < t.order.size(); ++k) {
            if (int(k) == t.identity) continue;
            const db::Value& v = row[t.order[k]];
            std::string cell;
            auto link = kind_links().find(t.keys[k]);
            const std::string* target_key = nullptr;
            std::string table;  // the table whose identity the value may be
            if (auto named = text_links().find(t.keys[k]); named != text_links().end() && !v.is_null()) {
                table = named->second;
            } else if (link != kind_links().end() && !v.is_null()) {
                // The identity the row's kind names, when it is one and the value a number.
                std::string kind;
                for (size_t i = 0; i < t.rows.columns.size(); ++i)
                    if (tk::lower(t.rows.columns[i].name) == link->second.kind_column && !row[i].is_null())
                        kind = tk::lower(tk::trim(row[i].text()));
                table = link->second.kinds.empty() ? kind : "";
                for (const auto& [code, name] : link->second.kinds)
                    if (tk::iequal(kind, code)) table = name;
            }
            if (auto id = identity_of.find(table); !table.empty() && id != identity_of.end()) {
                const std::string text(tk::trim(v.text()));
                if (!text.empty() && text.size() <= 18 &&
                    std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
                    target_key = &id->second;
            }
            const bool no_row_to_show = link != kind_links().end() && link->second.kinds.empty();
            if ((target_key && no_row_to_show) || (t.name == "istorija" && identity_value(t, row, k))) {
                cell = "<identity>";
            } else if (target_key) {
                if (!with_references) continue;
                const auto& target = content[*target_key];
                auto at = target.find(std::stoll(std::string(tk::trim(v.text()))));
                cell = at == target.end() ? "?" + std::string(tk::trim(v.text())) : "@" + at->second;
            } else if (auto f = refers.find(t.keys[k]); f != refers.end() && !v.is_null()) {
                if (!with_references) continue;
                const auto& target = content[f->second];
                auto at = target.find(v.integer());
                cell = at == target.end() ? "?" + v.text() : "@" + at->second;
            } else {
                cell = plain(v);
            }
            line += (k ? "\t" : "") + cell;
        }
        return line;
    };
    for (bool with_references : {false, true}) {
        std::map<std::string, std::map<long long, std::string>> next;
        for (const Table& t : tables) {
            if (t.identity < 0) continue;
            auto& m = next[t.keys[size_t(t.identity)]];
            for (const db::Row& row : t.rows.rows) {
                const db::Value& id = row[t.order[size_t(t.identity)]];
                if (!id.is_null()) m[id.integer()] = hex(std::hash<std::string>{}(row_text(t, row, with_references)));
            }
        }
        content = std::move(next);
    }

    for (const Table& t : tables) {
        std::string head = "rows " + t.name + ":";
        for (size_t k = 0; k < t.order.size(); ++k)
            head += " " + t.keys[k].substr(t.name.size() + 1) + (int(k) == t.identity || refers.count(t.keys[k]) ? "@" : "");
        std::vector<std::string> lines;
        for (const db::Row& row : t.rows.rows) {
            std::string line = row_text(t, row, true);
            if (t.identity >= 0) line = "@ " + line;
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        out += head + " (" + std::to_string(lines.size()) + ")\n";
        for (const std::string& l : lines) out += "  " + l + "\n";
    }
    return out;
}

std::string today_text() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y.%m.%d", &local);
    return buf;
}

}  // namespace upgrade::testing
