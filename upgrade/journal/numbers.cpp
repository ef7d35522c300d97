// Number texts of payment lines, the set-off split, the receipt's document number and the
// posted-number lookup.
#include "upgrade/journal/numbers.h"

#include <algorithm>

#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/posting.h"

namespace journal {

namespace detail {

// A null key equals nothing, not even another null, so lines without an account or client never
// match a filter through this function. Leading blanks still count: "ab1 " equals "AB1", but "
// ab1" does not.
bool same_key(const db::Value& a, const db::Value& b) {
    if (a.is_null() || b.is_null()) return false;
    return tk::lower(tk::rtrim(a.text())) == tk::lower(tk::rtrim(b.text()));
}

std::string payment_lines_sql() {
    // The left joins keep a line that pays no document; its bz_klientas is then null. COALESCE
    // takes the client of the first joined document that has one, and the join to klientai turns a
    // key without a row there into null. The order by mokd_id fixes the order of numbers in both
    // number texts.
    return "SELECT d.*, k.kln_id AS bz_klientas FROM mokejimai_d d "
           "LEFT JOIN pardavimai_h a ON a.parh_id = d.mokd_parh_id "
           "LEFT JOIN pardavimaig_h b ON b.pargh_id = d.mokd_pargh_id "
           "LEFT JOIN pirkimai_h c ON c.pirh_id = d.mokd_pirh_id "
           "LEFT JOIN pirkimaig_h e ON e.pirgh_id = d.mokd_pirgh_id "
           "LEFT JOIN servisas_h f ON f.serh_id = d.mokd_serh_id "
           "LEFT JOIN klientai k ON k.kln_id = COALESCE(a.parh_kln_id, b.pargh_kln_id, c.pirh_kln_id, e.pirgh_kln_id, f.serh_kln_id) "
           "WHERE d.mokd_mokh_id = ?id ORDER BY d.mokd_id";
}

std::vector<PaymentLine> payment_lines_of(const db::ResultSet& r) {
    std::vector<PaymentLine> out;
    for (size_t i = 0; i < r.size(); ++i) {
        PaymentLine l;
        l.id = int_of(col(r, "mokd_id", i));
        l.account = col(r, "mokd_spl_id", i);
        l.number = col(r, "mokd_dok_nr", i);
        l.client = col(r, "bz_klientas", i);
        l.object = col(r, "mokd_obj_id", i);
        // A blank object key is stored as null, so readers of the line have one form of "no
        // object" to test for.
        if (blank(l.object)) l.object = db::Value();
        l.operation = int_of(col(r, "mokd_moko_id", i));
        l.income = dec_of(col(r, "mokd_pajamos", i));
        l.expense = dec_of(col(r, "mokd_islaidos", i));
        l.settled = dec_of(col(r, "mokd_sudengta", i));
        out.push_back(l);
    }
    return out;
}

std::optional<std::vector<PaymentLine>> read_payment_lines(tk::Session& s, const db::Value& mokh_id) {
    std::optional<db::ResultSet> r = query(s, payment_lines_sql(), {{"id", mokh_id}});
    if (!r) return std::nullopt;
    return payment_lines_of(*r);
}

// Null and blank filters differ here: a null account or client gives an empty text at once, while
// a blank one that is not null switches that filter off. With account "271" and a blank client,
// the lines of account 271 are taken whatever their client, even a null one.
std::string line_numbers(const std::vector<PaymentLine>& lines, const db::Value& account, const db::Value& client) {
    if (account.is_null() || client.is_null()) return "";
    std::string out;
    bool first = true;
    for (const PaymentLine& l : lines) {
        if (!blank(account) && !same_key(l.account, account)) continue;
        if (!blank(client) && !same_key(l.client, client)) continue;
        // The separator depends on `first`, not on `out` being empty, so a matching line with a
        // blank number still takes its place in the list.
        out += (first ? "" : ", ") + trimmed(l.number);
        first = false;
    }
    return std::string(tk::trim(out));
}

// Modes 1 and 2 pick received or paid-out lines that have a settled part; modes 3 to 5 pick lines
// whose amount exceeds the settled part. A line with income 100 and settled 30 is taken by modes
// 1, 3 and 5; once settled reaches 100, only mode 1 still takes it. Numbers are joined by a bare
// comma, unlike the ", " of line_numbers.
std::string side_numbers(const std::vector<PaymentLine>& lines, int mode) {
    std::string out;
    for (const PaymentLine& l : lines) {
        bool take = false;
        switch (mode) {
        case 1: take = l.income.sign() > 0 && !l.settled.is_zero(); break;
        case 2: take = l.expense.sign() > 0 && !l.settled.is_zero(); break;
        case 3: take = l.income > l.settled; break;
        case 4: take = l.expense > l.settled; break;
        case 5: take = l.expense > l.settled || l.income > l.settled; break;
        default: break;
        }
        if (take) out += trimmed(l.number) + ",";
    }
    // Removes the comma after the last number; the test is needed because pop_back on an empty
    // string is undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace detail

using namespace detail;

std::string mokd_dok_nr(tk::Session& s, const db::Value& mokh_id, const db::Value& account, const db::Value& client) {
    std::optional<std::vector<PaymentLine>> lines = read_payment_lines(s, mokh_id);
    // A failed read gives the same empty text as a payment with no matching line, so the caller
    // can't tell them apart from the result.
    return lines ? line_numbers(*lines, account, client) : std::string();
}

std::string doknr(tk::Session& s, const db::Value& mokh_id, int mode) {
    // An unknown mode could take no line, so it is answered before the database is read.
    if (mode < 1 || mode > 5) return "";
    std::optional<std::vector<PaymentLine>> lines = read_payment_lines(s, mokh_id);
    return lines ? side_numbers(*lines, mode) : std::string();
}

namespace {

// The receipts with the numbers of the documents they may pay.
constexpr const char* kReceiptDocuments =
    "SELECT p.posh_id, p.posh_parh_id, p.posh_pargh_id, p.posh_pirh_id, p.posh_serh_id, "
    "a.parh_serija, a.parh_sf_nr, a.parh_nr, b.pargh_serija, b.pargh_sf_nr, b.pargh_nr, "
    "c.pirh_serija, c.pirh_sf_nr, c.pirh_nr, e.serh_serija, e.serh_sf_nr, e.serh_nr FROM pos_h p "
    "LEFT JOIN pardavimai_h a ON a.parh_id = p.posh_parh_id LEFT JOIN pardavimaig_h b ON b.pargh_id = p.posh_pargh_id "
    "LEFT JOIN pirkimai_h c ON c.pirh_id = p.posh_pirh_id LEFT JOIN servisas_h e ON e.serh_id = p.posh_serh_id ";

// The number text of the receipt in row `i`: its first link that is set, in the order sale, sale
// return, purchase, service order.
std::string receipt_document(const db::ResultSet& r, size_t i) {
    for (const char* p : {"parh", "pargh", "pirh", "serh"}) {
        std::string pre(p);
        if (blank(col(r, "posh_" + pre + "_id", i))) continue;
        db::Value sf = col(r, pre + "_sf_nr", i);
        // Without an sf_nr the text falls back to the document's own nr, as in "Op.Nr. 15";
        // otherwise it is series and number, as in "AB 123".
        std::string out = blank(sf) ? "Op.Nr. " + trimmed(col(r, pre + "_nr", i))
                                    : trimmed(col(r, pre + "_serija", i)) + " " + trimmed(sf);
        // Trimming drops the space left in front when the series is blank. Returning here makes
        // the first set link decide, even if later links are set too.
        return std::string(tk::trim(out));
    }
    return "";
}

}  // namespace

std::string eka_doknr(tk::Session& s, const db::Value& posh_id) {
    std::optional<db::ResultSet> r = query(s, std::string(kReceiptDocuments) + "WHERE p.posh_id = ?id", {{"id", posh_id}});
    if (!r || r->empty()) return "";
    return receipt_document(*r, 0);
}

std::optional<std::map<std::string, std::string>> eka_doknr_of(tk::Session& s, std::string_view receipts) {
    std::optional<db::ResultSet> r =
        query(s, std::string(kReceiptDocuments) + "WHERE p.posh_id IN (" + std::string(receipts) + ")");
    if (!r) return std::nullopt;
    std::map<std::string, std::string> out;
    // The map is keyed by the trimmed text of posh_id, so look-ups must trim their key likewise. A
    // receipt with no link set is present with an empty text; one that was not found has no entry.
    for (size_t i = 0; i < r->size(); ++i) out[trimmed(col(*r, "posh_id", i))] = receipt_document(*r, i);
    return out;
}

namespace {

// The settled parts of a payment's lines, from their received and paid-out amounts in line order.
std::vector<Decimal> settled_parts(std::vector<Decimal> income, std::vector<Decimal> expense) {
    const size_t n = income.size();
    std::vector<Decimal> settled(n);
    Decimal p, i;
    for (size_t k = 0; k < n; ++k) {
        p += income[k];
        i += expense[k];
    }
    // With nothing on one side there is nothing to set off, so every part stays zero.
    if (p.is_zero() || i.is_zero()) return settled;
    if (p == i) {
        // Equal totals settle every line in full, and the sum picks up whichever side the line's
        // amount is on.
        for (size_t k = 0; k < n; ++k) settled[k] = income[k] + expense[k];
        return settled;
    }
    // The smaller side is settled whole; the larger side's lines share it in turn.
    bool income_smaller = p < i;
    std::vector<Decimal>& small = income_smaller ? income : expense;
    std::vector<Decimal>& large = income_smaller ? expense : income;
    Decimal rest = income_smaller ? p : i;
    for (size_t k = 0; k < n; ++k)
        if (!small[k].is_zero()) settled[k] = small[k];
    for (size_t k = 0; k < n; ++k) {
        if (large[k].sign() <= 0) continue;
        if (rest > large[k]) {
            settled[k] = large[k];
            rest -= large[k];
        } else {
            // The last line to share takes what is left, which may be its whole amount; the lines
            // after it keep a zero part from the larger side.
            settled[k] = rest;
            break;
        }
    }
    return settled;
}

// The lines of the payments read, in payment and line order: payment key, line key, amounts.
constexpr const char* kLineColumns = "mokd_mokh_id, mokd_id, mokd_pajamos, mokd_islaidos";

// Adds to `sql` and `params` the settled parts of the lines [from, to) of `r` (one payment's
// lines), each part that is not zero as a branch of the CASE on the line key.
void add_settled(const db::ResultSet& r, size_t from, size_t to, std::string& sql, db::Params& params) {
    std::vector<Decimal> income, expense;
    for (size_t k = from; k < to; ++k) {
        income.push_back(dec_of(col(r, "mokd_pajamos", k)));
        expense.push_back(dec_of(col(r, "mokd_islaidos", k)));
    }
    std::vector<Decimal> settled = settled_parts(std::move(income), std::move(expense));
    for (size_t k = from; k < to; ++k) {
        // Zero parts need no branch, because the callers close the CASE with ELSE 0.
        if (settled[k - from].is_zero()) continue;
        // The current parameter count serves as a suffix that can't repeat, as each line adds two
        // parameters. After the single ?id the first line gets ?i1 and ?v1, the next ?i3 and ?v3.
        std::string n = std::to_string(params.size());
        sql += " WHEN mokd_id = ?i" + n + " THEN ?v" + n;
        params.emplace_back("i" + n, col(r, "mokd_id", k));
        params.emplace_back("v" + n, settled[k - from]);
    }
}

}  // namespace

void mok_sudengimai(tk::Session& s, const db::Value& mokh_id) {
    std::optional<db::ResultSet> r = query(
        s, std::string("SELECT ") + kLineColumns + " FROM mokejimai_d WHERE mokd_mokh_id = ?id ORDER BY mokd_id",
        {{"id", mokh_id}});
    if (!r) return;
    // One statement for all lines: a failure leaves the earlier settled parts as they were.
    std::string sql = "UPDATE mokejimai_d SET mokd_sudengta = CASE";
    db::Params params{{"id", mokh_id}};
    add_settled(*r, 0, r->size(), sql, params);
    // A CASE needs at least one WHEN. If ?id is still the only parameter, no line had a part, and
    // this filler branch sets them all to 0.
    sql += params.size() == 1 ? " WHEN 1 = 1 THEN 0" : "";
    run(s, sql + " ELSE 0 END WHERE mokd_mokh_id = ?id", params);
}

void mok_sudengimai(tk::Session& s, const std::vector<db::Value>& payments) {
    // Many payments to a read, and their lines written many to a statement (at most 900, so that a
    // statement stays under the server's 2,100 values); a statement that fails is sent again payment
    // by payment, each failure with its own dialog. A payment without lines has nothing to write.
    constexpr size_t kPerRead = 200, kLinesPerStatement = 900;
    for (size_t from = 0; from < payments.size(); from += kPerRead) {
        const size_t to = std::min(payments.size(), from + kPerRead);
        std::string keys;
        db::Params p;
        for (size_t i = from; i < to; ++i) {
            // Names restart at p0 in each read. A payment listed twice in a read is harmless,
            // since IN returns its lines once.
            std::string n = "p" + std::to_string(i - from);
            keys += (i == from ? "?" : ", ?") + n;
            p.emplace_back(n, payments[i]);
        }
        // Sorting by payment first keeps each payment's lines adjacent, which the range scan below
        // relies on.
        std::optional<db::ResultSet> r = unchecked(s, std::string("SELECT ") + kLineColumns +
                                                          " FROM mokejimai_d WHERE mokd_mokh_id IN (" + keys +
                                                          ") ORDER BY mokd_mokh_id, mokd_id", p);
        if (!r) {
            for (size_t i = from; i < to; ++i) mok_sudengimai(s, payments[i]);
            continue;
        }
        // The payments' line ranges in the result, in order.
        std::vector<std::pair<size_t, size_t>> ranges;
        for (size_t k = 0; k < r->size();) {
            size_t end = k + 1;
            while (end < r->size() && same_key(col(*r, "mokd_mokh_id", end), col(*r, "mokd_mokh_id", k))) ++end;
            ranges.emplace_back(k, end);
            k = end;
        }
        for (size_t first = 0; first < ranges.size();) {
            // The first range is taken whatever its size, so the loop always advances and a
            // payment of over 900 lines gets its own statement. Ranges of 400, 300 and 300 lines
            // split after the second, as 1,000 would exceed 900. At the limit, 900 lines bind up
            // to 1,800 values and the payments at most 200 more.
            size_t last = first + 1;
            while (last < ranges.size() && ranges[last].second - ranges[first].first <= kLinesPerStatement) ++last;
            std::string sql = "UPDATE mokejimai_d SET mokd_sudengta = CASE", in;
            db::Params q;
            for (size_t g = first; g < last; ++g) {
                std::string n = "m" + std::to_string(g - first);
                in += (g == first ? "?" : ", ?") + n;
                q.emplace_back(n, col(*r, "mokd_mokh_id", ranges[g].first));
            }
            // Marks the count with only payment keys bound; if it has not grown after add_settled,
            // no line has a part and the filler branch is needed.
            const size_t keys_only = q.size();
            for (size_t g = first; g < last; ++g) add_settled(*r, ranges[g].first, ranges[g].second, sql, q);
            sql += q.size() == keys_only ? " WHEN 1 = 1 THEN 0" : "";
            // ELSE 0 resets every line of the payments named in IN, so that list must hold exactly
            // the payments whose ranges went into the CASE.
            if (!unchecked(s, sql + " ELSE 0 END WHERE mokd_mokh_id IN (" + in + ")", q))
                for (size_t g = first; g < last; ++g) mok_sudengimai(s, col(*r, "mokd_mokh_id", ranges[g].first));
            first = last;
        }
    }
}

db::Value f_perkelta(tk::Session& s, const std::string& kind, const db::Value& id) {
    std::optional<db::ResultSet> r = query(s, "SELECT dbo.f_perkelta(?k, ?id) AS nr", {{"k", kind}, {"id", id}});
    if (!r || r->empty()) return db::Value();
    db::Value v = col(*r, "nr");
    // A null from the function becomes 0, which leaves a null result to mean that the read failed
    // or gave no row.
    return v.is_null() ? db::Value(int64_t(0)) : db::Value(int_of(v));
}

}  // namespace journal
