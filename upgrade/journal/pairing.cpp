// Row pairing inside one journal entry, and its two drivers over the whole journal.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

constexpr const char* kRowColumns = "bzd_id, bzd_spl_id, bzd_dar_id, bzd_posh_id, bzd_mokh_id, bzd_mav_id, bzd_debetas, bzd_kreditas";

JRow row_of(const db::ResultSet& r, size_t i) {
    JRow j;
    j.id = int_of(col(r, "bzd_id", i));
    j.account = col(r, "bzd_spl_id", i);
    j.employee = col(r, "bzd_dar_id", i);
    j.receipt = col(r, "bzd_posh_id", i);
    j.payment = col(r, "bzd_mokh_id", i);
    j.advance = col(r, "bzd_mav_id", i);
    j.debit = dec_of(col(r, "bzd_debetas", i));
    j.credit = dec_of(col(r, "bzd_kreditas", i));
    return j;
}

std::optional<std::vector<JRow>> read_rows(tk::Session& s, int64_t entry, const std::string& where) {
    std::optional<db::ResultSet> r = query(
        s, std::string("SELECT ") + kRowColumns + " FROM bzurnalas_d WHERE bzd_bzh_id = ?e" + where + " ORDER BY bzd_id",
        {{"e", entry}});
    if (!r) return std::nullopt;
    std::vector<JRow> out;
    for (size_t i = 0; i < r->size(); ++i) out.push_back(row_of(*r, i));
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

namespace {

using Links = std::map<int64_t, std::optional<int64_t>>;

// The links of an entry's rows by the money row they are paired with; every row of the entry has
// one (null for none). False when a money row's amount has no counter row: the links made before
// it stand.
bool pair_money_rows(const tk::Session& s, const std::vector<JRow>& rows, Links& links) {
    std::string money;
    for (const char* name : {"para_gryni", "para_kasa", "para_bankai", "para_darbuotojai", "para_eka", "para_sudengimas"}) {
        std::string p = prefix_of(s, name);
        if (p.empty()) continue;
        if (std::any_of(rows.begin(), rows.end(), [&](const JRow& r) { return begins(r.account, p); })) {
            money = p;
            break;
        }
    }
    for (const JRow& r : rows) links[r.id] = std::nullopt;
    if (money.empty()) return true;
    std::vector<const JRow*> money_rows;
    for (const JRow& r : rows)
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
            for (const JRow& r : rows) {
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
                for (const JRow& o : rows)
                    if (o.id != m->id) links[o.id] = m->id;
                continue;
            }
            r = only(candidates, [&](const JRow& c) { return same_key(c.employee, m->employee); });
            if (r) {
                pair(*m, *r);
                continue;
            }
            return false;
        }
    }
    return true;
}

// The links of the document rows (payments, receipts, advances) of an entry to the row of the same
// document with the equal opposite amount; rows without one are not in `links`.
void pair_document_rows(const std::vector<JRow>& rows, Links& links) {
    auto source = [](const JRow& r) -> std::pair<int, db::Value> {
        if (!r.payment.is_null()) return {1, r.payment};
        if (!r.receipt.is_null()) return {2, r.receipt};
        return {3, r.advance};
    };
    for (const JRow& x : rows) {
        auto sx = source(x);
        bool by_credit = !x.credit.is_zero();
        for (const JRow& o : rows) {
            if (o.id == x.id) continue;
            auto so = source(o);
            if (so.first != sx.first || !same_key(so.second, sx.second)) continue;
            if (by_credit ? o.debit == x.credit : o.credit == x.debit) links[o.id] = x.id;
        }
    }
}

constexpr const char* kDocumentRows = " AND (bzd_mokh_id IS NOT NULL OR bzd_posh_id IS NOT NULL OR bzd_mav_id IS NOT NULL)";

}  // namespace

bool bz_surisimas1(tk::Session& s, int64_t entry) {
    std::optional<std::vector<JRow>> rows = read_rows(s, entry, "");
    Links links;
    bool paired = !rows || pair_money_rows(s, *rows, links);
    write_links(s, entry, links, true);
    return paired;
}

bool bz_surisimas2(tk::Session& s, int64_t entry) {
    std::optional<std::vector<JRow>> rows = read_rows(s, entry, kDocumentRows);
    if (!rows) return true;
    Links links;
    pair_document_rows(*rows, links);
    if (!links.empty()) write_links(s, entry, links, false);
    return true;
}

namespace {

// Pairs the entries [from, to) of `entries` in one read of their rows and a few writes of their
// links, as pairing each on its own would leave them; false (nothing shown) when a statement failed.
// A failure leaves some of the entries paired, which pairing them again on their own repeats.
bool pair_batch(tk::Session& s, const std::vector<int64_t>& entries, size_t from, size_t to, bool money) {
    // The range of the batch's entries comes first: the stand-in plans a statement without its
    // values, and for a list of hundreds of them alone it expects most of the journal and reads it
    // all, each row against every value of the list, in every batch; a range it expects to be small,
    // and reads it through the entries' index.
    const auto [lo, hi] = std::minmax_element(entries.begin() + long(from), entries.begin() + long(to));
    std::string sql = std::string("SELECT bzd_bzh_id, bzd_bzd_id, ") + kRowColumns +
                      " FROM bzurnalas_d WHERE bzd_bzh_id BETWEEN ?lo AND ?hi AND bzd_bzh_id IN (";
    db::Params p{{"lo", *lo}, {"hi", *hi}};
    for (size_t i = from; i < to; ++i) {
        std::string n = "e" + std::to_string(i - from);
        sql += (i == from ? "?" : ", ?") + n;
        p.emplace_back(n, entries[i]);
    }
    std::optional<db::ResultSet> r =
        unchecked(s, sql + ")" + (money ? "" : kDocumentRows) + " ORDER BY bzd_bzh_id, bzd_id", p);
    if (!r) return false;
    Links links;
    Links held;  // the link each row read holds now
    for (size_t i = 0; i < r->size();) {
        int64_t entry = int_of(col(*r, "bzd_bzh_id", i));
        std::vector<JRow> rows;
        for (; i < r->size() && int_of(col(*r, "bzd_bzh_id", i)) == entry; ++i) {
            rows.push_back(row_of(*r, i));
            db::Value link = col(*r, "bzd_bzd_id", i);
            held[rows.back().id] = link.is_null() ? std::nullopt : std::optional<int64_t>(int_of(link));
        }
        if (money) pair_money_rows(s, rows, links);
        else pair_document_rows(rows, links);
    }
    // A row that already holds its link is not written: pairing again (a second run, or the same
    // pairing a later version repeats) mostly finds every link in place, and an unchanged value
    // leaves nothing for the change history to record.
    for (auto it = links.begin(); it != links.end();) it = held[it->first] == it->second ? links.erase(it) : std::next(it);
    // Each row left takes its link (the money pairing named every row of its entries). A row's key
    // is bound twice, and a statement stays under the server's 2,100 values.
    constexpr size_t kPerStatement = 600;
    for (auto it = links.begin(); it != links.end();) {
        std::string set = "UPDATE bzurnalas_d SET bzd_bzd_id = CASE bzd_id", keys;
        db::Params q;
        for (size_t n = 0; n < kPerStatement && it != links.end(); ++n, ++it) {
            std::string a = "i" + std::to_string(n), b = "v" + std::to_string(n);
            set += " WHEN ?" + a + " THEN CAST(?" + b + " AS int)";
            keys += (n ? ", ?" : "?") + a;
            q.emplace_back(a, it->first);
            q.emplace_back(b, it->second ? db::Value(*it->second) : db::Value());
        }
        if (!unchecked(s, set + " ELSE bzd_bzd_id END WHERE bzd_id IN (" + keys + ")", q)) return false;
    }
    return true;
}

void drive(tk::Session& s, const std::string& select, bool money) {
    tk::set(s);
    s.env.console = true;
    std::optional<db::ResultSet> r = query(s, select);
    if (!r) return;
    std::vector<int64_t> entries;
    for (size_t i = 0; i < r->size(); ++i) entries.push_back(int_of(col(*r, "bzd_bzh_id", i)));
    std::string total = std::to_string(entries.size());
    auto progress = [&](size_t i) { s.console.progress({{0, total}, {50, std::to_string(i + 1)}}); };
    // Many entries to a batch; a batch that fails is paired again entry by entry, so that each
    // failure shows its own dialog where pairing that entry alone would show it.
    constexpr size_t kEntriesPerBatch = 500;
    for (size_t from = 0; from < entries.size(); from += kEntriesPerBatch) {
        size_t to = std::min(entries.size(), from + kEntriesPerBatch);
        if (pair_batch(s, entries, from, to, money)) {
            for (size_t i = from; i < to; ++i) progress(i);
            continue;
        }
        for (size_t i = from; i < to; ++i) {
            progress(i);
            if (money) bz_surisimas1(s, entries[i]);
            else bz_surisimas2(s, entries[i]);
        }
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
          true);
}

void tvarkyti_surisimus2(tk::Session& s) {
    drive(s,
          "SELECT DISTINCT bzd_bzh_id FROM bzurnalas_d WHERE bzd_tipas IN ('MOK', 'POS', 'AVA') ORDER BY bzd_bzh_id",
          false);
}

}  // namespace journal
