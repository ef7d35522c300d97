/*
 * Posts a document's rows to the journal: it chooses or creates the entry header in bzurnalas_h,
 * writes the rows to bzurnalas_d in batches, removes the document's earlier rows and compares
 * debit with credit. The SQL goes through a few small wrappers that share one cursor alias, copy
 * the result out and put the caller's selected cursor back. A failed statement comes back as
 * nullopt or false, which is kept apart from an empty result. No transaction is opened here, so
 * undoing is done by hand: new rows are found again by entry, login and row tag, and an entry
 * remembers whether it was created or had its date moved. Earlier rows are replaced after the new
 * ones are in, since the new tags tell which rows to keep.
 */
#include "upgrade/journal/posting.h"

#include <algorithm>

#include "toolkit/check.h"
#include "toolkit/expr/expr.h"
#include "toolkit/expr/pav.h"
#include "toolkit/fixers/internal.h"
#include "toolkit/text.h"

namespace journal::detail {

namespace {
// All wrappers reuse this alias, so a result has to be copied before the next statement runs; that
// is why they return result sets by value.
constexpr std::string_view kCursor = "c_bz";
// Rows per INSERT: the server takes at most 1000 rows and 2100 parameters in one statement.
constexpr size_t kRowsPerInsert = 100;
}  // namespace

// Nullopt means that the statement failed, while an empty set means that it found nothing. Callers
// stop on the first and carry on with the second.
std::optional<db::ResultSet> query(tk::Session& s, std::string_view sql, const db::Params& params) {
    return tk::fixers::select(s, sql, params, kCursor);
}

// Differs from query() in running inside a tk::Tolerated scope, for callers that have another way
// to go on when the statement fails. The scope ends before the cursor is closed and the former one
// selected again.
std::optional<db::ResultSet> unchecked(tk::Session& s, std::string_view sql, const db::Params& params) {
    std::string before = s.current();
    std::optional<db::ResultSet> out;
    {
        tk::Tolerated one_by_one_follows(s);
        if (s.sqlexec(sql, params, kCursor) > 0) {
            const db::ResultSet* r = s.rows(kCursor);
            // A statement that succeeds without producing a cursor gives an empty set, so that
            // nullopt keeps meaning failure.
            out = r ? *r : db::ResultSet{};
        }
    }
    s.close(kCursor);
    s.select(before);
    return out;
}

// Collects all the result sets of one request. They arrive under c_bz, c_bz1, c_bz2 and so on, and
// the first alias without rows ends the loop.
std::optional<std::vector<db::ResultSet>> query_all(tk::Session& s, std::string_view sql, const db::Params& params) {
    std::string before = s.current();
    std::optional<std::vector<db::ResultSet>> out;
    // tk::exec gives true on failure, hence the negation.
    if (!tk::exec(s, sql, params, kCursor)) {
        out.emplace();
        for (size_t i = 0;; ++i) {
            std::string alias = i == 0 ? std::string(kCursor) : std::string(kCursor) + std::to_string(i);
            const db::ResultSet* r = s.rows(alias);
            if (!r) break;
            out->push_back(*r);
            // A c_bz1 left open would be taken by the next call for one of its own sets. The first
            // alias is closed after the loop.
            if (i) s.close(alias);
        }
    }
    tk::use0(s, kCursor);
    s.select(before);
    return out;
}

// For statements whose rows do not matter. It turns the failure flag of tk::exec round, so true
// means success.
bool run(tk::Session& s, std::string_view sql, const db::Params& params) {
    std::string before = s.current();
    bool failed = tk::exec(s, sql, params, kCursor);
    tk::use0(s, kCursor);
    s.select(before);
    return !failed;
}

// Keeps the first row as a map from column name to value. With no row the names are still there,
// each with a null value.
Para para_of(const db::ResultSet& r) {
    Para p;
    for (size_t i = 0; i < r.columns.size(); ++i) p[r.columns[i].name] = r.empty() ? db::Value() : r.rows[0][i];
    return p;
}

std::optional<Para> read_para(tk::Session& s) {
    std::optional<db::ResultSet> r = query(s, "SELECT * FROM para");
    if (!r) return std::nullopt;
    return para_of(*r);
}

// An unknown name and a setting stored as null look the same to the caller.
db::Value setting(const Para& para, std::string_view name) {
    auto it = para.find(name);
    return it == para.end() ? db::Value() : it->second;
}

// A column or row that is not there reads as null instead of failing, so int_of(col(...)) gives 0
// for a column that the query did not return.
db::Value col(const db::ResultSet& r, std::string_view name, size_t row) {
    int i = r.index(name);
    if (i < 0 || row >= r.rows.size()) return db::Value();
    return r.rows[row][size_t(i)];
}

// Text of spaces counts as blank, but the number 0 does not; number_given() is the test that also
// rules out zero.
bool blank(const db::Value& v) {
    if (v.is_null()) return true;
    if (v.is<std::string>()) return tk::trim(v.as<std::string>()).empty();
    return false;
}

std::string trimmed(const db::Value& v) { return v.is_null() ? std::string() : std::string(tk::trim(v.text())); }
std::string rtrimmed(const db::Value& v) { return v.is_null() ? std::string() : std::string(tk::rtrim(v.text())); }

// Text is converted here, whereas dec_of() below gives zero for text, even for text that holds a
// number.
int64_t int_of(const db::Value& v) { return v.is_number() ? v.integer() : (v.is<std::string>() ? v.integer() : 0); }
Decimal dec_of(const db::Value& v) { return v.is_number() ? v.decimal() : Decimal(); }

// Text is not parsed: only date and date-time values count, the latter without their time. An
// empty date gives nullopt, the same as null.
std::optional<db::Date> date_of(const db::Value& v) {
    if (v.is<db::Date>() && !v.as<db::Date>().empty()) return v.as<db::Date>();
    if (v.is<db::DateTime>() && !v.as<db::DateTime>().empty()) return v.as<db::DateTime>().date;
    return std::nullopt;
}

// Expects header and lines joined in one result: each row gives a line, and the aoph_ columns are
// read from the first row. With no rows the template keeps its default header values.
Template template_of(const db::ResultSet& r) {
    Template t;
    for (size_t i = 0; i < r.size(); ++i) {
        TemplateLine l;
        l.eilnr = int_of(col(r, "aopd_eilnr", i));
        l.hiddet = int_of(col(r, "aopd_hiddet", i));
        l.grup = int_of(col(r, "aopd_grup", i));
        l.spl_id = col(r, "aopd_spl_id", i);
        // An account of spaces becomes null, so later code has a single form of "no account" to
        // test for.
        if (blank(l.spl_id)) l.spl_id = db::Value();
        // The columns are numbered from 1 and the arrays from 0, so aopd_suma1 lands in suma[0]. A
        // flag is set by the value 1 alone; null and other numbers leave it off.
        for (int k = 0; k < 4; ++k) {
            std::string n = std::to_string(k + 1);
            l.suma[k] = int_of(col(r, "aopd_suma" + n, i)) == 1;
            l.pvm[k] = int_of(col(r, "aopd_pvm" + n, i)) == 1;
            l.mpvm[k] = int_of(col(r, "aopd_mpvm" + n, i)) == 1;
        }
        l.teig = int_of(col(r, "aopd_teig_debkre", i));
        l.neig = int_of(col(r, "aopd_neig_debkre", i));
        l.turinys = int_of(col(r, "aopd_turinys", i));
        l.turinys_pav = col(r, "aopd_turinys_pav", i);
        l.numeris = int_of(col(r, "aopd_numeris", i));
        l.numeris_pav = col(r, "aopd_numeris_pav", i);
        t.lines.push_back(std::move(l));
    }
    if (!r.empty()) {
        t.kas = trimmed(col(r, "aoph_kas"));
        t.sumuoti = int_of(col(r, "aoph_sumuoti"));
        t.nesumuoti_sf = int_of(col(r, "aoph_nesumuoti_sf"));
    }
    return t;
}

// Puts the amount on one side without its sign. The template gives one side for amounts from zero
// up and another for negative ones: 1 is debit, 2 is credit, and anything else leaves both at
// zero. With neig = 2, an amount of -50 gives a credit of 50.
void sides(const TemplateLine& t, const Decimal& amount, Decimal& debit, Decimal& credit) {
    debit = Decimal();
    credit = Decimal();
    int64_t side = amount.sign() >= 0 ? t.teig : t.neig;
    Decimal a = amount.sign() >= 0 ? amount : -amount;
    if (side == 1) debit = a;
    else if (side == 2) credit = a;
}

// Zero means "no number", as a number or as text that parses to zero. Text that is no number at
// all, such as "A12", does count as given.
bool number_given(const db::Value& nr) {
    if (nr.is_null()) return false;
    if (nr.is_number()) return !nr.decimal().is_zero();
    if (nr.is<std::string>()) {
        std::string_view t = tk::trim(nr.as<std::string>());
        if (t.empty()) return false;
        std::optional<Decimal> d = Decimal::parse(t);
        return !(d && d->is_zero());
    }
    return true;
}

namespace {
std::optional<int64_t> whole_number(std::string_view t) {
    t = tk::trim(t);
    // Eighteen characters fit in int64_t, whose largest value has 19 digits, so std::stoll below
    // cannot overflow.
    if (t.empty() || t.size() > 18) return std::nullopt;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // A lone sign has no digits, and std::stoll would throw on it.
    if (i == t.size()) return std::nullopt;
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
    return std::stoll(std::string(t));
}
}  // namespace

// Turns a number into an integer parameter where it can: the text " 12 " becomes 12. Text that is
// not a whole number, such as "A12", goes through unchanged.
db::Value number_param(const db::Value& nr) {
    if (nr.is<int64_t>()) return nr;
    if (nr.is_number()) return nr.decimal().to_int64();
    if (nr.is<std::string>())
        if (std::optional<int64_t> n = whole_number(nr.as<std::string>())) return *n;
    return nr;
}

// Tells whether the number stored in a document can serve as an entry number: "125 " gives 125,
// while a blank, "0" or "12/3" gives nullopt.
std::optional<int64_t> usable_own_number(const db::Value& stored) {
    if (blank(stored)) return std::nullopt;
    std::string t = trimmed(stored);
    if (t == "0" || tk::ifind(t, "e") != std::string::npos) return std::nullopt;
    return whole_number(t);
}

namespace {

// Inserts an entry under a number (or the largest number in use + 1 when none) and reads back its
// id by the login and a fresh row tag, in the same request.
std::optional<Entry> create_entry(tk::Session& s, const std::optional<db::Value>& nr, const db::Date& date) {
    // The tag singles out this insert, so the read-back finds the right header even if the same
    // login is adding entries elsewhere at the same time.
    std::string tag = s.unique_id();
    // Without a number, the next one is worked out inside the INSERT itself; ISNULL makes the
    // first entry of an empty table number 1.
    std::string sql = nr ? "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_ivede, bzh_idata, bzh_sys2015) "
                           "VALUES (?nr, ?d, ?u, GETDATE(), ?tag)"
                         : "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_ivede, bzh_idata, bzh_sys2015) "
                           "SELECT ISNULL(MAX(bzh_nr), 0) + 1, ?d, ?u, GETDATE(), ?tag FROM bzurnalas_h";
    sql += "\nSELECT bzh_id, bzh_nr FROM bzurnalas_h WHERE bzh_id = "
           "(SELECT MAX(bzh_id) FROM bzurnalas_h WHERE bzh_ivede = ?u AND bzh_sys2015 = ?tag)";
    db::Params p{{"d", date}, {"u", s.system_user}, {"tag", tag}};
    if (nr) p.emplace_back("nr", *nr);
    std::optional<db::ResultSet> r = query(s, sql, p);
    if (!r || r->empty()) return std::nullopt;
    // The last value marks the entry as created, which is what lets drop_created_entry() delete it
    // later.
    return Entry{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), true};
}

}  // namespace

namespace {

// The document's own entry when it holds no row of anything else and may take the posting date: the
// entry it links to, else the only entry bearing its own number. `failed` when a statement failed.
struct OwnEntry {
    // Keeps a failed statement apart from "no such entry": choose_entry() gives up on the first
    // and tries the next way on the second.
    bool failed = false;
    std::optional<Entry> entry;
};
OwnEntry own_entry(tk::Session& s, const db::Date& date, const EntryChoice& rule) {
    OwnEntry out;
    // Without a link column or a document id there is no telling whose rows an entry holds.
    if (rule.link.empty() || rule.doc_id.is_null()) return out;
    std::optional<int64_t> own = usable_own_number(rule.own_number);
    if (rule.own_entry.is_null() && !own) return out;
    const std::string& link = rule.link;
    // The stored link wins. A number is accepted only if exactly one header bears it, because
    // otherwise it would not say which entry is meant.
    std::string which = !rule.own_entry.is_null()
                            ? "h.bzh_id = ?own"
                            : "h.bzh_nr = ?nr AND (SELECT COUNT(*) FROM bzurnalas_h o WHERE o.bzh_nr = ?nr) = 1";
    // The first NOT EXISTS turns down an entry with a row that belongs to another document or to
    // none; NULL needs its own test because <> is never true for it. An entry without rows passes.
    // The second turns down an entry if another one with the same number already has the posting
    // date, so that moving the date cannot produce two entries alike in number and date.
    std::optional<db::ResultSet> r = query(
        s,
        "SELECT h.bzh_id, h.bzh_nr, h.bzh_data FROM bzurnalas_h h WHERE " + which +
            " AND NOT EXISTS (SELECT 1 FROM bzurnalas_d d WHERE d.bzd_bzh_id = h.bzh_id AND (" + link + " IS NULL OR " +
            link + " <> ?id)) AND NOT EXISTS (SELECT 1 FROM bzurnalas_h o WHERE o.bzh_nr = h.bzh_nr AND "
            "o.bzh_id <> h.bzh_id AND o.bzh_data = ?d)",
        {{"own", rule.own_entry}, {"nr", own ? db::Value(*own) : db::Value()}, {"id", rule.doc_id}, {"d", date}});
    if (!r) {
        out.failed = true;
        return out;
    }
    if (r->empty()) return out;
    Entry e{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), false};
    std::optional<db::Date> was = date_of(col(*r, "bzh_data"));
    if (!was || !(*was == date)) {
        if (!run(s, "UPDATE bzurnalas_h SET bzh_data = ?d WHERE bzh_id = ?e", {{"d", date}, {"e", e.id}})) {
            out.failed = true;
            return out;
        }
        e.moved = true;
        // The value is kept as it was read, null included, so that drop_created_entry() can put
        // back exactly what was there.
        e.moved_from = col(*r, "bzh_data");
    }
    out.entry = e;
    return out;
}

}  // namespace

// Tries in turn the number the user gave, an entry that sums the day's documents, the document's
// own entry, its own number if free, and finally the next number. Each step runs only when those
// before it found nothing, and a failed statement ends the search with nullopt. When an existing
// entry matches the given number, bz_nr is left as it is.
std::optional<Entry> choose_entry(tk::Session& s, const db::Value& given, const db::Date& date,
                                  const EntryChoice& rule, db::Value& bz_nr) {
    if (number_given(given)) {
        // Number and date must both match. If number 12 exists on another date only, a new entry
        // is made, with the next number or again with 12 as the rule says.
        std::optional<db::ResultSet> r =
            query(s, "SELECT TOP 1 bzh_id, bzh_nr FROM bzurnalas_h WHERE bzh_nr = ?nr AND bzh_data = ?d",
                  {{"nr", number_param(given)}, {"d", date}});
        if (!r) return std::nullopt;
        if (!r->empty()) return Entry{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), false};
        std::optional<Entry> e =
            rule.given_missing_makes_new ? create_entry(s, std::nullopt, date) : create_entry(s, number_param(given), date);
        if (e && rule.given_missing_makes_new) bz_nr = e->nr;
        return e;
    }
    if (rule.summing) {
        // Any entry of that date with at least one row of the kind will do. summing_extra is
        // pasted in as SQL, so its values have to come through summing_params.
        std::string sql =
            "SELECT TOP 1 h.bzh_id, h.bzh_nr FROM bzurnalas_h h WHERE h.bzh_data = ?d AND EXISTS "
            "(SELECT 1 FROM bzurnalas_d d WHERE d.bzd_bzh_id = h.bzh_id AND d.bzd_tipas = ?kind" +
            (rule.summing_extra.empty() ? std::string() : " AND " + rule.summing_extra) + ")";
        db::Params p{{"d", date}, {"kind", rule.summing_kind}};
        p.insert(p.end(), rule.summing_params.begin(), rule.summing_params.end());
        std::optional<db::ResultSet> r = query(s, sql, p);
        if (!r) return std::nullopt;
        if (!r->empty()) {
            Entry e{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), false};
            bz_nr = e.nr;
            return e;
        }
    }
    OwnEntry mine = own_entry(s, date, rule);
    if (mine.failed) return std::nullopt;
    if (mine.entry) {
        bz_nr = mine.entry->nr;
        return mine.entry;
    }
    if (std::optional<int64_t> own = usable_own_number(rule.own_number)) {
        std::optional<db::ResultSet> r = query(s, "SELECT COUNT(*) AS n FROM bzurnalas_h WHERE bzh_nr = ?nr", {{"nr", *own}});
        if (!r) return std::nullopt;
        // The own number is taken only while no header bears it, whatever the date. If 125 is in
        // use, the document falls through to the next number.
        if (int_of(col(*r, "n")) == 0) {
            std::optional<Entry> e = create_entry(s, db::Value(*own), date);
            // The caller gets the document's own text, not the integer in the header: "0125" stays
            // "0125" although the entry is stored under 125.
            if (e) bz_nr = db::Value(trimmed(rule.own_number));
            return e;
        }
    }
    std::optional<Entry> e = create_entry(s, std::nullopt, date);
    if (e) bz_nr = e->nr;
    return e;
}

// Takes back what choose_entry() did when the posting does not go through. An entry is either
// moved or created, not both. The delete spares an entry that has rows, so the document's new rows
// must be removed first.
void drop_created_entry(tk::Session& s, const Entry& e) {
    if (e.moved)
        run(s, "UPDATE bzurnalas_h SET bzh_data = ?d WHERE bzh_id = ?e", {{"d", e.moved_from}, {"e", e.id}});
    if (!e.created) return;
    run(s, "DELETE FROM bzurnalas_h WHERE bzh_id = ?e AND NOT EXISTS (SELECT 1 FROM bzurnalas_d WHERE bzd_bzh_id = ?e)",
        {{"e", e.id}});
}

// Writes in batches: 250 rows go as 0 to 99, 100 to 199 and 200 to 249. Either all the rows are in
// at the end or, on failure, the batches already written are removed again.
bool insert_rows(tk::Session& s, int64_t bzh_id, const Rows& rows) {
    for (size_t start = 0; start < rows.values.size(); start += kRowsPerInsert) {
        size_t end = std::min(rows.values.size(), start + kRowsPerInsert);
        std::string sql = "INSERT INTO bzurnalas_d (bzd_bzh_id";
        for (const std::string& c : rows.columns) sql += ", " + c;
        sql += ") VALUES ";
        db::Params p{{"e", bzh_id}};
        for (size_t r = start; r < end; ++r) {
            sql += r == start ? "(?e" : ", (?e";
            for (size_t c = 0; c < rows.columns.size(); ++c) {
                // Such a column takes the server's clock and no parameter, but it still holds its
                // place in each row of values, because values are picked by column position.
                if (std::find(rows.server_time.begin(), rows.server_time.end(), rows.columns[c]) != rows.server_time.end()) {
                    sql += ", GETDATE()";
                    continue;
                }
                // The row number runs over all rows, not within the batch, so the names match the
                // indexes in rows.values, as in r100c0 for the first value of the second batch.
                std::string name = "r" + std::to_string(r) + "c" + std::to_string(c);
                sql += ", ?" + name;
                p.emplace_back(name, rows.values[r][c]);
            }
            sql += ")";
        }
        if (!run(s, sql, p)) {
            // A refused INSERT adds none of its rows, so just the earlier batches need removing.
            // Cutting the tags to the first `start` picks those rows, which requires tags and
            // values to be in the same order.
            if (start > 0) {
                Rows done = rows;
                done.tags.resize(start);
                delete_rows(s, bzh_id, done);
            }
            return false;
        }
    }
    return true;
}

// Entry, login and tag together identify the rows. The result of each DELETE is ignored: this is
// the undo step, and one failed batch does not stop the others.
void delete_rows(tk::Session& s, int64_t bzh_id, const Rows& rows) {
    for (size_t start = 0; start < rows.tags.size(); start += kRowsPerInsert) {
        size_t end = std::min(rows.tags.size(), start + kRowsPerInsert);
        std::string sql = "DELETE FROM bzurnalas_d WHERE bzd_bzh_id = ?e AND bzd_ivede = ?u AND bzd_sys2015 IN (";
        db::Params p{{"e", bzh_id}, {"u", s.system_user}};
        for (size_t i = start; i < end; ++i) {
            std::string name = "t" + std::to_string(i);
            sql += (i == start ? "?" : ", ?") + name;
            p.emplace_back(name, rows.tags[i]);
        }
        run(s, sql + ")", p);
    }
}

// Call it after the new rows are in: it deletes all the document's other rows, in whichever entry
// they sit. With no tags, every row of the document goes.
bool replace_earlier_rows(tk::Session& s, std::string_view link_column, const db::Value& id, int64_t bzh_id,
                          const Rows& rows) {
    // The list is left open here. Of the two brackets added in `where`, the first closes IN and
    // the second closes NOT.
    std::string keep = "bzd_bzh_id = ?e AND bzd_ivede = ?u AND bzd_sys2015 IN (";
    db::Params p{{"id", id}, {"e", bzh_id}, {"u", s.system_user}};
    for (size_t i = 0; i < rows.tags.size(); ++i) {
        std::string name = "t" + std::to_string(i);
        keep += (i ? ", ?" : "?") + name;
        p.emplace_back(name, rows.tags[i]);
    }
    std::string where = " WHERE " + std::string(link_column) + " = ?id" +
                        (rows.tags.empty() ? std::string() : " AND NOT (" + keep + "))");
    // Read before the delete, because afterwards nothing tells which entries held the rows.
    std::optional<db::ResultSet> held = query(s, "SELECT DISTINCT bzd_bzh_id FROM bzurnalas_d" + where, p);
    if (!held) return false;
    if (!run(s, "UPDATE bzurnalas_d SET bzd_koregavo = ?u" + where, p)) return false;
    if (!run(s, "DELETE FROM bzurnalas_d" + where, p)) return false;
    // The entries that held them keep totals of the rows they still have.
    for (size_t i = 0; i < held->size(); ++i)
        if (int_of(col(*held, "bzd_bzh_id", i)) != bzh_id) p_bzh_suma(s, int_of(col(*held, "bzd_bzh_id", i)), 1);
    return true;
}

// The subquery refers to alias h, so the query it is put into must give that alias to the table
// that has the key column.
std::string rows_count_column(std::string_view link_column, std::string_view key) {
    return "(SELECT COUNT(*) FROM bzurnalas_d WHERE " + std::string(link_column) + " = h." + std::string(key) + ") AS bz_eilutes";
}

// Returns the entries that lost rows, in the form recompute_totals() takes. An empty list means
// there was nothing to remove, nullopt that a statement failed.
std::optional<std::vector<int64_t>> remove_document_rows(tk::Session& s, std::string_view link_column, const db::Value& id,
                                                         bool stamp) {
    std::string c(link_column);
    std::optional<db::ResultSet> held = query(s, "SELECT DISTINCT bzd_bzh_id FROM bzurnalas_d WHERE " + c + " = ?id", {{"id", id}});
    if (!held) return std::nullopt;
    std::vector<int64_t> entries;
    for (size_t i = 0; i < held->size(); ++i) entries.push_back(int_of(col(*held, "bzd_bzh_id", i)));
    if (entries.empty()) return entries;
    // The stamp comes first so that the change history records who removed the rows.
    if (stamp && !run(s, "UPDATE bzurnalas_d SET bzd_koregavo = ?u WHERE " + c + " = ?id", {{"u", s.system_user}, {"id", id}}))
        return std::nullopt;
    if (!run(s, "DELETE FROM bzurnalas_d WHERE " + c + " = ?id", {{"id", id}})) return std::nullopt;
    return entries;
}

bool recompute_totals(tk::Session& s, const std::vector<int64_t>& entries, int mode, bool with_login) {
    bool ok = true;
    // The call stands before && so that the remaining entries are still recomputed after one
    // fails; the other way round, the first failure would skip them.
    for (int64_t e : entries) ok = p_bzh_suma(s, e, mode, with_login) && ok;
    return ok;
}

bool p_bzh_suma(tk::Session& s, int64_t bzh_id, int mode, bool with_login) {
    if (with_login)
        return run(s, "EXEC p_bzh_suma ?e, ?m, ?u", {{"e", bzh_id}, {"m", mode}, {"u", s.system_user}});
    return run(s, "EXEC p_bzh_suma ?e, ?m", {{"e", bzh_id}, {"m", mode}});
}

namespace {

// Totals adds up the sums stored in the headers, which are as fresh as the last p_bzh_suma; View
// adds up the figures from v_bzurnal.
std::string balance_sql(BalanceSource source) {
    return source == BalanceSource::Totals
               ? "SELECT SUM(bzh_debetas) AS deb, SUM(bzh_kreditas) AS kred FROM bzurnalas_h WHERE bzh_nr = ?nr"
               : "SELECT SUM(bz_debetas) AS deb, SUM(bz_kreditas) AS kred FROM v_bzurnal WHERE bz_nr = ?nr";
}

Balance balance_of(const db::ResultSet& r) {
    Balance b;
    db::Value d = col(r, "deb"), k = col(r, "kred");
    // SUM over no rows is null, so two nulls mean that nothing bears this number. Sums of zero
    // still count as found.
    b.found = !d.is_null() || !k.is_null();
    b.debit = dec_of(d);
    b.credit = dec_of(k);
    return b;
}

}  // namespace

std::optional<Balance> read_balance(tk::Session& s, BalanceSource source, const db::Value& nr) {
    std::optional<db::ResultSet> r = query(s, balance_sql(source), {{"nr", number_param(nr)}});
    if (!r) return std::nullopt;
    return balance_of(*r);
}

// Works out what the balance of a number would be after the posting, without writing anything: the
// document's old rows are taken out and the new ones added.
std::optional<Balance> projected_balance(tk::Session& s, BalanceSource source, const db::Value& nr,
                                         std::string_view link_column, const db::Value& id, int64_t entry, bool replaced,
                                         const Rows* rows) {
    const std::string c(link_column);
    const db::Params p{{"nr", number_param(nr)}, {"id", id}, {"e", entry}};
    std::optional<Balance> b;
    if (source == BalanceSource::View) {
        b = read_balance(s, source, nr);
        if (!b) return std::nullopt;
        // With a debit of 500 under the number, 120 of it from this document, and new rows of 150,
        // the result is 500 - 120 + 150 = 530.
        if (replaced) {
            std::optional<db::ResultSet> r = query(
                s,
                "SELECT ISNULL(SUM(d.bzd_debetas), 0) AS deb, ISNULL(SUM(d.bzd_kreditas), 0) AS kred FROM bzurnalas_d d "
                "JOIN bzurnalas_h h ON h.bzh_id = d.bzd_bzh_id WHERE " + c + " = ?id AND h.bzh_nr = ?nr",
                p);
            if (!r) return std::nullopt;
            b->debit -= dec_of(col(*r, "deb"));
            b->credit -= dec_of(col(*r, "kred"));
        }
    } else {
        // An entry that the posting recomputes counts by the rows it keeps; every other by its totals.
        // (The server sums no expression that holds a subquery: the sums are taken over a derived table.)
        std::string recomputed = "h.bzh_id = ?e";
        // When the old rows are to be replaced, the entries that hold them will be recomputed too,
        // so their stored totals cannot be used either.
        if (replaced) recomputed += " OR EXISTS (SELECT 1 FROM bzurnalas_d x WHERE x.bzd_bzh_id = h.bzh_id AND " + c + " = ?id)";
        // Builds the same CASE for debit and credit. Rows with a null link belong to no document
        // and must be kept by name, since <> alone would drop them.
        auto side = [&](const char* row, const char* total) {
            return "CASE WHEN " + recomputed + " THEN (SELECT ISNULL(SUM(d." + row +
                   "), 0) FROM bzurnalas_d d WHERE d.bzd_bzh_id = h.bzh_id AND (" + c + " IS NULL OR " + c +
                   " <> ?id)) ELSE h." + total + " END";
        };
        std::optional<db::ResultSet> r =
            query(s, "SELECT SUM(t.deb) AS deb, SUM(t.kred) AS kred FROM (SELECT " + side("bzd_debetas", "bzh_debetas") +
                         " AS deb, " + side("bzd_kreditas", "bzh_kreditas") +
                         " AS kred FROM bzurnalas_h h WHERE h.bzh_nr = ?nr) t",
                  p);
        if (!r) return std::nullopt;
        b = balance_of(*r);
    }
    // New rows make the balance count as found even if the number has no entry yet, so
    // balance_ok() will judge it. The sums come from rows->debit and rows->credit, which the
    // caller must have filled in.
    if (rows && !rows->values.empty()) {
        b->found = true;
        b->debit += rows->debit;
        b->credit += rows->credit;
    }
    return b;
}

namespace {
Decimal abs_of(const Decimal& d) { return d.sign() < 0 ? -d : d; }
}  // namespace

// Measures the gap against the debit: above 30% it refuses with a message, above 5% the user
// decides, and below that it passes silently. With a debit of 100, a credit of 104 passes, 110
// asks and 140 is refused. With a debit of 0 both limits are 0, so any gap is refused.
bool balance_ok(tk::Session& s, const Balance& b, const BalanceTexts& texts, bool posting) {
    if (!b.found) return true;
    const Decimal& d = b.debit;
    const Decimal& k = b.credit;
    std::string figures = tk::number_text(d, 15, 4) + std::string(10, ' ') + tk::number_text(k, 15, 4);
    Decimal rounded_gap = abs_of(r2(k) - r2(d));
    // The choice of the unrounded gap affects the refusal alone; the question below always uses
    // the rounded one.
    Decimal refusal_gap = texts.refusal_unrounded ? abs_of(k - d) : rounded_gap;
    if (refusal_gap > Decimal::of("0.3") * abs_of(d)) {
        tk::taip(s, texts.refusal + "\n" + figures);
        return false;
    }
    if (rounded_gap > Decimal::of("0.05") * abs_of(d))
        return tk::taipne(s, texts.question + "\n" + figures + "\n" + std::string(posting ? kAskPost : kAskRemove));
    return true;
}

// Looks each account up once and then answers from names_, so a name changed meanwhile is not
// noticed by this object. The key is trimmed, which lets the same code with and without padding
// share one slot; an empty name is remembered too.
std::string AccountNames::name(const db::Value& account) {
    std::string key = trimmed(account);
    auto it = names_.find(key);
    if (it != names_.end()) return it->second;
    std::string n = tk::pav(s_, "splanas", account).text();
    names_[key] = n;
    return n;
}

void notice(tk::Session& s, std::string_view text) { s.dialogs.message(text, true); }

}  // namespace journal::detail
