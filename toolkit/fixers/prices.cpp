// Price consistency of the catalogue and the per-warehouse rows, the price rounding of a price
// mode, and the search key of a product.
#include <string>
#include <vector>

#include "platform/db/utf8.h"
#include "toolkit/check.h"
#include "toolkit/expr/values.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/internal.h"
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

void clear_nulls(Session& s, const PriceTable& t) {
    for (const char* level : kAllLevels)
        for (const char* twin : {"", "p"}) {
            std::string col = std::string(t.prefix) + level + twin;
            exec(s, "UPDATE " + std::string(t.table) + " SET " + col + " = 0 WHERE " + col + " IS NULL");
        }
}

// Sets `target` to `value` where it differs, so that unchanged rows are not written.
void derive(Session& s, const PriceTable& t, const std::string& target, const std::string& value) {
    std::string qualified = std::string(t.alias) + "." + target;
    exec(s, "UPDATE " + std::string(t.table) + " SET " + target + " = " + value + t.from + " WHERE " + qualified +
                " <> " + value);
}

std::string col(const PriceTable& t, const char* level, bool gross) {
    return std::string(t.alias) + "." + t.prefix + level + (gross ? "p" : "");
}

std::string gross_from_net(const PriceTable& t, const char* level) {
    return "ROUND(" + col(t, level, false) + " * (1 + " + t.vat + " / 100), 6)";
}

std::string net_from_gross(const PriceTable& t, const char* level) {
    return "ROUND(" + col(t, level, true) + " / (1 + " + t.vat + " / 100), 6)";
}

void derive_levels(Session& s, const PriceTable& t, int mode) {
    for (const char* level : kDerivedLevels) {
        std::string net = std::string(t.prefix) + level, gross = net + "p";
        if (mode == 0 || mode == 1) {
            derive(s, t, gross, gross_from_net(t, level));
        } else if (mode == 2) {
            derive(s, t, net, "ROUND(" + col(t, level, false) + ", 2)");
            derive(s, t, gross, gross_from_net(t, level));
        } else if (mode == 3 || mode == 4) {
            derive(s, t, gross, "ROUND(" + col(t, level, true) + ", 2)");
            derive(s, t, net, net_from_gross(t, level));
        }
    }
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

}  // namespace

void kaina_null(Session& s) {
    clear_nulls(s, kPrekes);
    clear_nulls(s, kLikuciai);
    auto it = s.para.find("para_6");
    if (it == s.para.end() || it->second.is_null() || !it->second.is_number()) return;
    // Every level of the catalogue goes first, then those of the per-warehouse rows.
    int mode = static_cast<int>(it->second.integer());
    derive_levels(s, kPrekes, mode);
    derive_levels(s, kLikuciai, mode);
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

bool update_pre_paieska(Session& s, const db::Value& product_id) {
    constexpr std::string_view kCursor = "c_pre_u999";
    auto it = s.para.find("para_87");
    std::vector<std::string> set =
        db::utf8::chars(removal_set(it == s.para.end() || it->second.is_null() ? "" : it->second.text()));
    if (exec(s, "SELECT pre_id, pre_code, pre_gamkodas, pre_pav, pre_aprasymas FROM prekes WHERE pre_id = ?id",
             {{"id", product_id}}, kCursor))
        return true;
    const db::ResultSet* r = s.rows(kCursor);
    if (!r || r->empty() || fixers::empty_value(r->at(0, "pre_id"))) return true;
    std::string code = text_of(r->at(0, "pre_code")), maker = text_of(r->at(0, "pre_gamkodas"));
    std::string name = text_of(r->at(0, "pre_pav")), description = text_of(r->at(0, "pre_aprasymas"));
    db::Value id = r->at(0, "pre_id");

    // The emptiness tests look at the trimmed text before characters are removed, so a code made
    // only of removable characters still adds its separator.
    std::string key;
    for (const std::string* part : {&code, &maker, &name})
        if (!trim(*part).empty()) key += strip(*part, set) + "||";
    key += strip(description, set);

    std::string before = s.current();
    exec(s, "UPDATE prekes SET pre_paieska = ?key, pre_code_p = ?code, pre_gamkodas_p = ?maker WHERE pre_id = ?id",
         {{"key", key}, {"code", strip(code, set)}, {"maker", strip(maker, set)}, {"id", id}}, "c_pre_u999_upd");
    use0(s, "c_pre_u999_upd");
    s.select(before);
    return true;
}

}  // namespace tk
