// Row pairing inside one journal entry, and its two drivers over the whole journal.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/environment.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/numbers.h"
#include "upgrade/journal/posting.h"

namespace journal {

namespace {

using namespace detail;

struct JRow {
    int64_t id = 0;
    db::Value account, employee, receipt, payment, advance;
    Decimal debit, credit;
};

std::optional<std::vector<JRow>> read_rows(tk::Session& s, int64_t entry, const std::string& where) {
    std::optional<db::ResultSet> r =
        query(s,
              "SELECT bzd_id, bzd_spl_id, bzd_dar_id, bzd_posh_id, bzd_mokh_id, bzd_mav_id, bzd_debetas, bzd_kreditas "
              "FROM bzurnalas_d WHERE bzd_bzh_id = ?e" + where + " ORDER BY bzd_id",
              {{"e", entry}});
    if (!r) return std::nullopt;
    std::vector<JRow> out;
    for (size_t i = 0; i < r->size(); ++i) {
        JRow j;
        j.id = int_of(col(*r, "bzd_id", i));
        j.account = col(*r, "bzd_spl_id", i);
        j.employee = col(*r, "bzd_dar_id", i);
        j.receipt = col(*r, "bzd_posh_id", i);
        j.payment = col(*r, "bzd_mokh_id", i);
        j.advance = col(*r, "bzd_mav_id", i);
        j.debit = dec_of(col(*r, "bzd_debetas", i));
        j.credit = dec_of(col(*r, "bzd_kreditas", i));
        out.push_back(j);
    }
    return out;
}

// Writes links by row id: `links` (null for none) on those rows; every other row of the entry is
// set to null when `clear_others`, else left as it is. Statements stay under the server's
// parameter limit.
void write_links(tk::Session& s, int64_t entry, const std::map<int64_t, std::optional<int64_t>>& links, bool clear_others) {
    constexpr size_t kPerStatement = 900;
    if (clear_others && (links.empty() || links.size() > kPerStatement)) {
        run(s, "UPDATE bzurnalas_d SET bzd_bzd_id = NULL WHERE bzd_bzh_id = ?e", {{"e", entry}});
        clear_others = false;
    }
    auto it = links.begin();
    while (it != links.end()) {
        std::string sql = "UPDATE bzurnalas_d SET bzd_bzd_id = CASE";
        db::Params p{{"e", entry}};
        for (size_t n = 0; n < kPerStatement && it != links.end(); ++n, ++it) {
            std::string a = "i" + std::to_string(n), b = "v" + std::to_string(n);
            sql += " WHEN bzd_id = ?" + a + " THEN CAST(?" + b + " AS int)";
            p.emplace_back(a, it->first);
            p.emplace_back(b, it->second ? db::Value(*it->second) : db::Value());
        }
        run(s, sql + (clear_others ? " ELSE NULL" : " ELSE bzd_bzd_id") + " END WHERE bzd_bzh_id = ?e", p);
    }
}

bool begins(const db::Value& account, const std::string& prefix) {
    if (prefix.empty() || account.is_null()) return false;
    std::string a = tk::lower(tk::trim(account.text()));
    return a.compare(0, prefix.size(), prefix) == 0;
}

std::string prefix_of(const tk::Session& s, const char* name) {
    auto it = s.para.find(name);
    return it == s.para.end() || it->second.is_null() ? std::string() : tk::lower(tk::trim(it->second.text()));
}

}  // namespace

bool bz_surisimas1(tk::Session& s, int64_t entry) {
    std::optional<std::vector<JRow>> rows = read_rows(s, entry, "");
    std::map<int64_t, std::optional<int64_t>> links;
    if (!rows) {
        write_links(s, entry, links, true);
        return true;
    }
    std::string money;
    for (const char* name : {"para_gryni", "para_kasa", "para_bankai", "para_darbuotojai", "para_eka", "para_sudengimas"}) {
        std::string p = prefix_of(s, name);
        if (p.empty()) continue;
        if (std::any_of(rows->begin(), rows->end(), [&](const JRow& r) { return begins(r.account, p); })) {
            money = p;
            break;
        }
    }
    for (const JRow& r : *rows) links[r.id] = std::nullopt;
    if (money.empty()) {
        write_links(s, entry, links, true);
        return true;
    }
    std::vector<const JRow*> money_rows;
    for (const JRow& r : *rows)
        if (begins(r.account, money)) money_rows.push_back(&r);
    std::stable_sort(money_rows.begin(), money_rows.end(),
                     [](const JRow* a, const JRow* b) { return a->debit + a->credit < b->debit + b->credit; });
    const std::string payables = prefix_of(s, "para_skolat"), receivables = prefix_of(s, "para_skolap");
    auto pair = [&](const JRow& m, const JRow& r) {
        if (r.id == m.id) return;
        links[r.id] = m.id;
        links[m.id] = r.id;
    };
    auto only = [](const std::vector<const JRow*>& c, auto&& keep) -> const JRow* {
        const JRow* found = nullptr;
        size_t n = 0;
        for (const JRow* r : c)
            if (keep(*r)) {
                found = r;
                ++n;
            }
        return n == 1 ? found : nullptr;
    };
    for (const JRow* m : money_rows) {
        for (int side = 0; side < 2; ++side) {
            Decimal amount = side == 0 ? m->debit : m->credit;
            if (amount.sign() <= 0) continue;
            std::vector<const JRow*> candidates;
            Decimal others;
            for (const JRow& r : *rows) {
                if ((side == 0 ? r.credit : r.debit) == amount) candidates.push_back(&r);
                if (r.id != m->id) others += side == 0 ? r.credit : r.debit;
            }
            const JRow* r = candidates.size() == 1 ? candidates[0] : nullptr;
            if (!r) r = only(candidates, [&](const JRow& c) { return same_key(c.receipt, m->receipt); });
            if (!r) r = only(candidates, [&](const JRow& c) { return begins(c.account, payables) || begins(c.account, receivables); });
            if (r) {
                pair(*m, *r);
                continue;
            }
            if (amount == others) {
                for (const JRow& o : *rows)
                    if (o.id != m->id) links[o.id] = m->id;
                continue;
            }
            r = only(candidates, [&](const JRow& c) { return same_key(c.employee, m->employee); });
            if (r) {
                pair(*m, *r);
                continue;
            }
            write_links(s, entry, links, true);
            return false;
        }
    }
    write_links(s, entry, links, true);
    return true;
}

bool bz_surisimas2(tk::Session& s, int64_t entry) {
    std::optional<std::vector<JRow>> rows =
        read_rows(s, entry, " AND (bzd_mokh_id IS NOT NULL OR bzd_posh_id IS NOT NULL OR bzd_mav_id IS NOT NULL)");
    if (!rows) return true;
    auto source = [](const JRow& r) -> std::pair<int, db::Value> {
        if (!r.payment.is_null()) return {1, r.payment};
        if (!r.receipt.is_null()) return {2, r.receipt};
        return {3, r.advance};
    };
    std::map<int64_t, std::optional<int64_t>> links;
    for (const JRow& x : *rows) {
        auto sx = source(x);
        bool by_credit = !x.credit.is_zero();
        for (const JRow& o : *rows) {
            if (o.id == x.id) continue;
            auto so = source(o);
            if (so.first != sx.first || !same_key(so.second, sx.second)) continue;
            if (by_credit ? o.debit == x.credit : o.credit == x.debit) links[o.id] = x.id;
        }
    }
    if (!links.empty()) write_links(s, entry, links, false);
    return true;
}

namespace {

void drive(tk::Session& s, const std::string& select, bool (*pair)(tk::Session&, int64_t)) {
    tk::set(s);
    s.env.console = true;
    std::optional<db::ResultSet> r = query(s, select);
    if (!r) return;
    std::string total = std::to_string(r->size());
    for (size_t i = 0; i < r->size(); ++i) {
        s.console.progress({{0, total}, {50, std::to_string(i + 1)}});
        pair(s, int_of(col(*r, "bzd_bzh_id", i)));
    }
    s.console.end_progress();
}

}  // namespace

void tvarkyti_surisimus(tk::Session& s) {
    // Each entry once: pairing clears and rebuilds all links of the entry, so a second run on it
    // (another row on an employee's account, or an account several employees share) changes nothing.
    drive(s,
          "SELECT DISTINCT d.bzd_bzh_id FROM bzurnalas_d d WHERE d.bzd_spl_id IN "
          "(SELECT r.dar_spl_id FROM darbuotojai r WHERE r.dar_spl_id IS NOT NULL) ORDER BY d.bzd_bzh_id",
          bz_surisimas1);
}

void tvarkyti_surisimus2(tk::Session& s) {
    drive(s,
          "SELECT DISTINCT bzd_bzh_id FROM bzurnalas_d WHERE bzd_tipas IN ('MOK', 'POS', 'AVA') ORDER BY bzd_bzh_id",
          bz_surisimas2);
}

}  // namespace journal
