// Price consistency of the catalogue and the per-warehouse rows, the price rounding of a price
// mode, and the search key of a product.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/utf8.h"
#include "toolkit/check.h"
#include "toolkit/expr/values.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/internal.h"
#include "toolkit/fixers/watch.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// The price levels in the order the fixer treats them; each is a net column and its gross twin.
constexpr const char* kAllLevels[] = {"a", "b", "c", "p", "s"};
constexpr const char* kDerivedLevels[] = {"a", "b", "c"};

// One table's spelling of the statements: `prekes` has the VAT rate on the row itself, a
// `likuciai` row takes the rate of its product (a row without one is never touched).
struct PriceTable {
    const char* table;
    const char* prefix;  // "pre_kaina_" / "lik_kaina_"
    const char* from;    // what follows UPDATE x SET ... for the re-derivations
    const char* vat;     // the VAT percent as the statements read it
    const char* alias;   // the updated table's name in the statement
};

constexpr PriceTable kPrekes{"prekes", "pre_kaina_", "", "pre_pvm", "prekes"};
constexpr PriceTable kLikuciai{"likuciai", "lik_kaina_", " FROM likuciai JOIN prekes ON prekes.pre_id = likuciai.lik_pre_id",
                               "prekes.pre_pvm", "likuciai"};

// One statement of the fix with the test that tells, before any statement is sent, whether it
// would write a row: the row as the statements before it in the run leave it.
struct Fix {
    std::string sql;
    std::string writes;  // a condition on a row of the table (and its product, for `likuciai`)
};

std::string col(const PriceTable& t, const char* level, bool gross) {
    return std::string(t.alias) + "." + t.prefix + level + (gross ? "p" : "");
}

// A price column as the null fills leave it.
std::string filled(const PriceTable& t, const char* level, bool gross) {
    return "ISNULL(" + col(t, level, gross) + ", 0)";
}

std::string with_vat(const std::string& price, const PriceTable& t) {
    return "ROUND(" + price + " * (1 + " + t.vat + " / 100), 6)";
}

std::string without_vat(const std::string& price, const PriceTable& t) {
    return "ROUND(" + price + " / (1 + " + t.vat + " / 100), 6)";
}

std::string cents(const std::string& price) { return "ROUND(" + price + ", 2)"; }

void clear_nulls(std::vector<Fix>& out, const PriceTable& t) {
    for (const char* level : kAllLevels)
        for (bool gross : {false, true}) {
            std::string c = std::string(t.prefix) + level + (gross ? "p" : "");
            out.push_back({"UPDATE " + std::string(t.table) + " SET " + c + " = 0 WHERE " + c + " IS NULL",
                           col(t, level, gross) + " IS NULL"});
        }
}

// Sets `target` to `value` where it differs, so that unchanged rows are not written. `after` is
// the value as the row would then compare, in terms of the filled columns and of what the
// statements before this one in the run have set.
void derive(std::vector<Fix>& out, const PriceTable& t, const char* level, bool gross, const std::string& value,
            const std::string& after) {
    std::string target = std::string(t.prefix) + level + (gross ? "p" : "");
    // A per-warehouse row is re-derived only with its product.
    std::string joined = t.from[0] ? "prekes.pre_id IS NOT NULL AND " : "";
    out.push_back({"UPDATE " + std::string(t.table) + " SET " + target + " = " + value + t.from + " WHERE " +
                       col(t, level, gross) + " <> " + value,
                   joined + filled(t, level, gross) + " <> " + after});
}

void derive_levels(std::vector<Fix>& out, const PriceTable& t, int mode) {
    for (const char* level : kDerivedLevels) {
        std::string net = col(t, level, false), gross = col(t, level, true);
        std::string filled_net = filled(t, level, false), filled_gross = filled(t, level, true);
        // A master rounded to cents is the rounded value in every row from then on (it is never null
        // after the fills), which is what its twin is derived from.
        if (mode == 0 || mode == 1) {
            derive(out, t, level, true, with_vat(net, t), with_vat(filled_net, t));
        } else if (mode == 2) {
            derive(out, t, level, false, cents(net), cents(filled_net));
            derive(out, t, level, true, with_vat(net, t), with_vat(cents(filled_net), t));
        } else if (mode == 3 || mode == 4) {
            derive(out, t, level, true, cents(gross), cents(filled_gross));
            derive(out, t, level, false, without_vat(gross, t), without_vat(cents(filled_gross), t));
        }
    }
}

// Which of a table's statements would write a row, read in one pass; nullopt when the read fails.
// The per-warehouse rows are read with their product, as their re-derivations join it; a row
// without one counts only for the null fills.
std::optional<std::vector<bool>> would_write(Session& s, const PriceTable& t, const std::vector<Fix>& fixes) {
    if (fixes.empty()) return std::vector<bool>{};
    std::string sql = "SELECT ";
    for (size_t i = 0; i < fixes.size(); ++i)
        sql += std::string(i ? ", " : "") + "MAX(CASE WHEN " + fixes[i].writes + " THEN 1 ELSE 0 END)";
    sql += " FROM " + std::string(t.table);
    if (t.from[0]) sql += " LEFT JOIN prekes ON prekes.pre_id = likuciai.lik_pre_id";
    constexpr std::string_view kCursor = "c_kaina_null";
    std::string before = s.current();
    std::optional<std::vector<bool>> out;
    if (s.sqlexec(sql, {}, kCursor) > 0) {
        const db::ResultSet* r = s.rows(kCursor);
        if (r && r->rows.size() == 1 && r->rows[0].size() == fixes.size()) {
            out.emplace();
            // No row at all reads as null: nothing to write.
            for (const db::Value& v : r->rows[0]) out->push_back(!v.is_null() && v.integer() != 0);
        }
    }
    use0(s, kCursor);
    s.select(before);
    return out;
}

// Trims the text, then removes every character of the set.
std::string strip(std::string_view text, const std::vector<std::string>& set) {
    std::string out;
    for (const std::string& ch : db::utf8::chars(trim(text))) {
        bool removed = false;
        for (const std::string& r : set) removed = removed || r == ch;
        if (!removed) out += ch;
    }
    return out;
}

std::string text_of(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }

// What the fix knows between its runs in one session: that its last run, in price mode `mode`,
// found every price in place and wrote nothing, and whether any statement sent since may have
// changed its two tables (fixers/watch.h). While none may have, a run would read the same and
// write nothing again, so it is left out.
struct PriceWatch : fixers::TableWatch {
    int mode = 0;
};

// After a run that found nothing to write: the watch on `prekes` and `likuciai` and the columns
// the fix reads.
void settle(Session& s, PriceWatch& watch, int mode) {
    std::set<std::string, std::less<>> columns = {"pre_id", "pre_pvm", "lik_pre_id"};
    for (const PriceTable& t : {kPrekes, kLikuciai})
        for (const char* level : kAllLevels)
            for (const char* twin : {"", "p"}) columns.insert(std::string(t.prefix) + level + twin);
    if (fixers::settle(s, watch, {kPrekes.table, kLikuciai.table}, std::move(columns))) watch.mode = mode;
}

}  // namespace

void kaina_null(Session& s) {
    auto it = s.para.find("para_6");
    bool by_mode = it != s.para.end() && !it->second.is_null() && it->second.is_number();
    int mode = by_mode ? static_cast<int>(it->second.integer()) : -1;
    auto& watch = fixers::watch_of<PriceWatch>(s, "kaina_null");
    if (watch.settled && watch.mode == mode) return;
    watch.settled = false;
    // The catalogue's statements, then those of the per-warehouse rows: nulls first, then every
    // level of the catalogue before those of the rows.
    std::vector<Fix> fixes[2];
    clear_nulls(fixes[0], kPrekes);
    clear_nulls(fixes[1], kLikuciai);
    size_t fills[2] = {fixes[0].size(), fixes[1].size()};
    if (by_mode) {
        derive_levels(fixes[0], kPrekes, mode);
        derive_levels(fixes[1], kLikuciai, mode);
    }
    // Most runs find every price in place. Each table is read once for what its statements would
    // write, and only those that write a row are sent; a statement that fails leaves the rows
    // otherwise than the read foresaw, so from then on every statement is sent, as is everything
    // when a read fails.
    std::optional<std::vector<bool>> needed[2] = {would_write(s, kPrekes, fixes[0]), would_write(s, kLikuciai, fixes[1])};
    bool all = !needed[0] || !needed[1];
    bool sent = false;
    auto send = [&](size_t table, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (all || (*needed[table])[i]) {
                all = exec(s, fixes[table][i].sql) || all;
                sent = true;
            }
    };
    send(0, 0, fills[0]);
    send(1, 0, fills[1]);
    send(0, fills[0], fixes[0].size());
    send(1, fills[1], fixes[1].size());
    if (!all && !sent) settle(s, watch, mode);
}

db::Decimal apvalintikp(const db::Decimal& price, const db::Decimal& vat, int gross, int mode,
                        std::optional<db::Decimal> quantity) {
    if (price.is_zero() || (gross != 0 && gross != 1)) return db::Decimal(0);
    db::Decimal q = quantity && !quantity->is_zero() ? *quantity : db::Decimal(1);
    switch (mode) {
        case 1: return gross ? price : pvm(price, vat, "-");
        case 2: {
            db::Decimal net = pvm(price, vat, "-").round(2);
            return gross ? pvm(net, vat, "+") : net;
        }
        case 3: {
            db::Decimal g = price.round(2);
            return gross ? g : pvm(g, vat, "-");
        }
        case 4: {
            db::Decimal g = db::Decimal::divide((price * q).round(2), q, 2);
            return gross ? g : pvm(g, vat, "-");
        }
        default: return db::Decimal(0);
    }
}

std::string removal_set(std::string_view para_87) {
    std::vector<std::string> chars = db::utf8::chars(para_87);
    long long count = static_cast<long long>(db::utf8::chars(trim(para_87)).size()) - 2;
    std::string out;
    for (long long i = 1; i <= count && i < static_cast<long long>(chars.size()); ++i) out += chars[size_t(i)];
    return out;
}

namespace {

// The search key, code copy and maker-code copy of one product's texts. The emptiness tests look at
// the trimmed text before characters are removed, so a code made only of removable characters
// still adds its separator.
struct SearchKey {
    std::string key, code, maker;
};
SearchKey search_key(const db::ResultSet& r, size_t row, const std::vector<std::string>& set) {
    std::string code = text_of(r.at(row, "pre_code")), maker = text_of(r.at(row, "pre_gamkodas"));
    std::string name = text_of(r.at(row, "pre_pav")), description = text_of(r.at(row, "pre_aprasymas"));
    SearchKey out;
    for (const std::string* part : {&code, &maker, &name})
        if (!trim(*part).empty()) out.key += strip(*part, set) + "||";
    out.key += strip(description, set);
    out.code = strip(code, set);
    out.maker = strip(maker, set);
    return out;
}

std::vector<std::string> removals_of(const Session& s) {
    auto it = s.para.find("para_87");
    return db::utf8::chars(removal_set(it == s.para.end() || it->second.is_null() ? "" : it->second.text()));
}

}  // namespace

bool update_pre_paieska(Session& s, const db::Value& product_id) {
    constexpr std::string_view kCursor = "c_pre_u999";
    std::vector<std::string> set = removals_of(s);
    if (exec(s, "SELECT pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas FROM prekes WHERE pre_id = ?id",
             {{"id", product_id}}, kCursor))
        return true;
    const db::ResultSet* r = s.rows(kCursor);
    if (!r || r->empty() || fixers::empty_value(r->at(0, "pre_id"))) return true;
    SearchKey k = search_key(*r, 0, set);
    db::Value id = r->at(0, "pre_id");

    std::string before = s.current();
    exec(s, "UPDATE prekes SET pre_paieska = ?key, pre_code_p = ?code, pre_gamkodas_p = ?maker WHERE pre_id = ?id",
         {{"key", k.key}, {"code", k.code}, {"maker", k.maker}, {"id", id}}, "c_pre_u999_upd");
    use0(s, "c_pre_u999_upd");
    s.select(before);
    return true;
}

size_t update_pre_paieska_all(Session& s, const std::function<void(size_t, size_t)>& each, std::string_view where) {
    std::vector<std::string> set = removals_of(s);
    static constexpr const char* kWritten[] = {"pre_paieska", "pre_code_p", "pre_gamkodas_p"};
    // A product whose three copies already hold what they would be written is left alone: the write
    // would change nothing but cost a new row version and an entry in each of the catalogue's many
    // indexes. Before all three columns exist every product is written (and fails, as it does).
    bool compare = true;
    for (const char* c : kWritten) compare = compare && laukas(s, "prekes", c);
    std::optional<db::ResultSet> r = fixers::select(
        s, std::string("SELECT pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas") +
               (compare ? ", pre_paieska, pre_code_p, pre_gamkodas_p" : "") + " FROM prekes" +
               (where.empty() ? std::string() : " WHERE " + std::string(where)) + " ORDER BY pre_id");
    if (!r) return 0;
    // The copies are fixed-width texts, so trailing blanks are the column's padding; any other
    // difference, letter case included, is written.
    auto holds = [&](size_t i, const char* column, const std::string& value) {
        const db::Value& v = r->at(i, column);
        return !v.is_null() && rtrim(v.text()) == rtrim(value);
    };
    std::vector<KeyedRow> rows;
    rows.reserve(r->size());
    for (size_t i = 0; i < r->size(); ++i) {
        if (each) each(r->size(), i + 1);
        // A blank id names no product to the single call either.
        if (fixers::empty_value(r->at(i, "pre_id"))) continue;
        SearchKey k = search_key(*r, i, set);
        if (compare && holds(i, kWritten[0], k.key) && holds(i, kWritten[1], k.code) && holds(i, kWritten[2], k.maker))
            continue;
        rows.push_back({r->at(i, "pre_id"), {db::Value(k.key), db::Value(k.code), db::Value(k.maker)}});
    }
    update_rows(s, "prekes", "pre_id", {"pre_paieska", "pre_code_p", "pre_gamkodas_p"}, rows);
    return r->size();
}

std::string strip_removals(std::string_view text, std::string_view set) {
    return strip(text, db::utf8::chars(set));
}

}  // namespace tk
