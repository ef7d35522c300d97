// The linked postings: payments, advance applications and cash-register receipts. They share the
// frame of the document postings and differ from them in the same ways: a given number without an
// entry on the posting date gives a new number, the row texts are expanded, the balance check
// comes before the document is linked, and the entry's rows are paired at the end.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/expr/expr.h"
#include "toolkit/expr/pav.h"
#include "toolkit/expr/text0.h"
#include "toolkit/expr/values.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/journal/numbers.h"
#include "upgrade/journal/posting.h"

namespace journal {

namespace {

using namespace detail;

constexpr const char* kBalance = "Bendram žurnale netinka debeto ir kredito balansas";

// The rows of an advance whose key is not a whole number, as the id of their entry: the advance rows
// without an advance key (compared with the entry the advance links to).
constexpr const char* kUnkeyedAdvanceRows =
    "(CASE WHEN bzd_mav_id IS NULL AND bzd_tipas = 'AVA' THEN bzd_bzh_id END)";

// A key as a whole number of at most nine digits (an int), as the journal's conversion takes it.
std::optional<int64_t> whole_key(const db::Value& id) {
    if (id.is_null()) return std::nullopt;
    if (id.is<int64_t>()) return id.as<int64_t>();
    std::string t(tk::trim(id.text()));
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(t);
}

// A document that the posting links to its entry, with what it held before.
struct LinkedDoc {
    std::string table, prefix;
    db::Value id, old_entry, old_number;
};

struct Write {
    const char* link;  // the rows' link column
    int64_t earlier_rows = 0;  // rows an earlier posting of the document left (posting replaces them)
    BalanceTexts texts;
    bool check_and_link = true;  // false: no balance check, no link, no totals
    std::vector<LinkedDoc> docs;
    bool write_number = true;    // the link back also writes the entry number
    bool stamp_removal = true;   // removed rows are stamped with the login first
    bool totals_login = true;    // p_bzh_suma gets the login
    bool pair = true;            // the entry's rows are paired at the end
};

std::string link_sql(const LinkedDoc& d, bool number) {
    return "UPDATE " + d.table + " SET " + d.prefix + "_bzh_id = ?e" + (number ? ", " + d.prefix + "_bz_nr = ?nr" : "") +
           " WHERE " + d.prefix + "_id = ?id";
}

// Puts back the links that the first `count` documents held before.
void restore_links(tk::Session& s, const Write& w, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const LinkedDoc& d = w.docs[i];
        run(s, link_sql(d, w.write_number), {{"e", d.old_entry}, {"nr", d.old_number}, {"id", d.id}});
    }
}

// The writes of a linked posting, after every row has been worked out. The balance check is made
// on what the entries of the number will hold, before anything is written, so that a refusal
// leaves the journal as it was; a failing write undoes the earlier ones. A posting writes into
// `entry`; a removal (no entry) takes the document's rows out of whatever entries hold them.
bool write(tk::Session& s, const Write& w, const db::Value& id, bool posting, bool removes, const Rows& rows,
           const Entry* entry, const db::Value& bz_nr) {
    auto release = [&] {
        if (entry) drop_created_entry(s, *entry);
    };
    if (w.check_and_link) {
        bool replaced = posting ? w.earlier_rows > 0 : removes;
        std::optional<Balance> b =
            projected_balance(s, BalanceSource::View, bz_nr, w.link, id, entry ? entry->id : 0, replaced, posting ? &rows : nullptr);
        if (!b || !balance_ok(s, *b, w.texts, posting)) {
            release();
            return false;
        }
    }
    if (posting) {
        if (!insert_rows(s, entry->id, rows)) {
            release();
            return false;
        }
        if (w.earlier_rows > 0 && !replace_earlier_rows(s, w.link, id, entry->id, rows)) {
            delete_rows(s, entry->id, rows);
            release();
            return false;
        }
        if (w.check_and_link) {
            auto undo = [&](size_t linked) {
                delete_rows(s, entry->id, rows);
                restore_links(s, w, linked);
                release();
            };
            for (size_t i = 0; i < w.docs.size(); ++i)
                if (!run(s, link_sql(w.docs[i], w.write_number), {{"e", entry->id}, {"nr", trimmed(bz_nr)}, {"id", w.docs[i].id}})) {
                    undo(i);
                    return false;
                }
            if (!p_bzh_suma(s, entry->id, 0, w.totals_login)) {
                undo(w.docs.size());
                return false;
            }
        }
        if (w.pair) bz_surisimas2(s, entry->id);
        return true;
    }
    if (w.check_and_link)
        for (size_t i = 0; i < w.docs.size(); ++i) {
            const LinkedDoc& d = w.docs[i];
            if (!run(s, "UPDATE " + d.table + " SET " + d.prefix + "_bzh_id = NULL WHERE " + d.prefix + "_id = ?id",
                     {{"id", d.id}})) {
                restore_links(s, w, i);
                return false;
            }
        }
    std::vector<int64_t> held;
    if (removes) {
        std::optional<std::vector<int64_t>> taken = remove_document_rows(s, w.link, id, w.stamp_removal);
        if (!taken) {
            if (w.check_and_link) restore_links(s, w, w.docs.size());
            return false;
        }
        held = std::move(*taken);
    }
    // The removal is whole by now; stale totals of an entry are reported as a failure.
    bool totals = !w.check_and_link || recompute_totals(s, held, 1, w.totals_login);
    if (w.pair)
        for (int64_t e : held) bz_surisimas2(s, e);
    return totals;
}

// The posting date of the linked postings by para_104: 1 today, `document_modes` the document's
// date, anything else today.
std::optional<db::Date> linked_date(tk::Session& s, const Para& para, const db::Value& document_date,
                                    std::initializer_list<int> document_modes) {
    int64_t m = int_of(setting(para, "para_104"));
    for (int d : document_modes)
        if (m == d) return date_of(document_date);
    return s.clock().date;
}

bool closed(tk::Session& s, const std::optional<db::Date>& date) {
    if (date && tk::data1(s, *date)) return false;
    tk::taip(s, kClosedPeriod);
    return true;
}

std::optional<Template> read_template(tk::Session& s, const std::string& where, const db::Params& params,
                                      bool ordered = true) {
    std::optional<db::ResultSet> r =
        query(s,
              "SELECT d.*, h.aoph_kas, h.aoph_sumuoti, h.aoph_nesumuoti_sf FROM autooperacijos_d d JOIN autooperacijos_h h "
              "ON h.aoph_id = d.aopd_aoph_id WHERE " + where + (ordered ? " ORDER BY d.aopd_eilnr" : ""),
              params);
    if (!r) return std::nullopt;
    return template_of(*r);
}

// The row of an advance or a receipt, with the count of its journal rows (those `rows_of` picks, on
// bzurnalas_d beside the row x) and, for each kind of document it may name, that document's number,
// invoice number, series, account and client.
std::optional<db::ResultSet> read_with_documents(tk::Session& s, const std::string& table, const std::string& p,
                                                 const std::string& rows_of, const db::Params& params,
                                                 std::initializer_list<std::pair<const char*, const char*>> documents) {
    std::string columns, joins;
    int n = 0;
    for (const auto& [doc_table, dp] : documents) {
        std::string a = "d" + std::to_string(++n), q(dp);
        for (const char* c : {"_nr", "_sf_nr", "_serija", "_spl_id", "_kln_id"}) columns += ", " + a + "." + q + c;
        joins += " LEFT JOIN " + std::string(doc_table) + " " + a + " ON " + a + "." + q + "_id = x." + p + "_" + q + "_id";
    }
    return query(s,
                 "SELECT x.*, (SELECT COUNT(*) FROM bzurnalas_d WHERE " + rows_of + ") AS bz_eilutes" + columns + " FROM " +
                     table + " x" + joins + " WHERE x." + p + "_id = ?id",
                 params);
}

// The expression scope of a row text: the document's fields and the row's own values.
struct TextScope {
    tk::Variables vars;
    tk::Functions functions;
    TextScope(tk::Session& s, const db::ResultSet& doc) : functions(tk::general_functions(s)) {
        vars.load(doc);
        tk::add_pav(functions, s);
    }
    std::string expand(const std::string& text) { return tk::left_chars(tk::text0(db::Value(text), vars, functions), 254); }
};

std::string text_by_mode(int64_t mode, const std::string& own, AccountNames& names, const db::Value& account,
                         const TemplateLine& t) {
    if (mode == 1) return own;
    if (mode == 2) return names.name(account);
    if (mode == 3) return rtrimmed(t.turinys_pav);
    return "";
}

std::string number_by_mode(const TemplateLine& t, const std::string& side_number) {
    if (t.numeris == 1 || t.numeris == 2) return side_number;
    if (t.numeris == 3) return rtrimmed(t.numeris_pav);
    return "";
}

bool prefixed(const db::Value& account, const Para& para, std::initializer_list<const char*> settings) {
    for (const char* name : settings)
        if (tk::inline1(account, setting(para, name), 1)) return true;
    return false;
}

// The number text of a document: series and invoice number, else the internal number (with a
// prefix when one is given).
std::string document_text(const db::ResultSet& r, const std::string& p, const std::string& prefix) {
    db::Value sf = col(r, p + "_sf_nr");
    if (!blank(sf)) return std::string(tk::trim(rtrimmed(col(r, p + "_serija")) + " " + rtrimmed(sf)));
    return std::string(tk::trim(prefix + rtrimmed(col(r, p + "_nr"))));
}

}  // namespace

// --- Payments ----------------------------------------------------------------------------------------

namespace {

struct PaymentGroup {
    db::Value account, client, object;
    int64_t operation = 0;
};

bool goods_kind(const std::string& kind) {
    for (const char* k : {"mok1_22", "mok2_22", "mok3_22"})
        if (tk::iequal(kind, k)) return true;
    return false;
}

bool unchecked_kind(const std::string& kind) {
    for (const char* k : {"mok1_17", "mok2_17", "mok3_17", "mok1_18", "mok2_18", "mok3_18"})
        if (tk::iequal(kind, k)) return true;
    return false;
}

// The start of a payment row: the amount of the selected sums on its side, the account (which a
// template line's own account replaces in hand; refused when there is none, also for 0), in cents.
// Stop: refused; Skip: nothing to write (0, or a removal, which it marks); Write: the row.
enum class RowStep { Stop, Skip, Write };
RowStep payment_row(tk::Session& s, const TemplateLine& t, const Decimal (&a)[4], db::Value& account, bool posting,
                    bool& removes, Decimal& debit, Decimal& credit) {
    Decimal total;
    for (int i = 0; i < 4; ++i)
        if (t.suma[i]) total += a[i];
    sides(t, total, debit, credit);
    if (t.grup != 1 && !t.spl_id.is_null()) account = t.spl_id;
    if (blank(account)) {
        tk::taip(s, kNoAccount);
        return RowStep::Stop;
    }
    debit = r2(debit);
    credit = r2(credit);
    if (debit.is_zero() && credit.is_zero()) return RowStep::Skip;
    if (!posting) {
        removes = true;
        return RowStep::Skip;
    }
    return RowStep::Write;
}

bool same_or_both_null(const db::Value& a, const db::Value& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    return same_key(a, b);
}

// What both payment postings read before they work out a row.
struct PaymentInput {
    Para para;
    db::ResultSet head;
    Template tmpl;
    db::Date date;
    std::vector<PaymentLine> lines;
    db::Value linked_id;
    std::optional<db::ResultSet> linked;
};

// Reads the payment, its template, posting date, lines and linked payment. `current`: the posting
// of today's journal (template lines in their numbered order, the open-period check); otherwise the
// older one. nullopt when refused or failed, after its message.
std::optional<PaymentInput> read_payment(tk::Session& s, const db::Value& id, bool current) {
    PaymentInput in;
    // The settings, the payment, its template, its lines and its linked payment in one request.
    std::optional<std::vector<db::ResultSet>> read = query_all(
        s,
        "SELECT * FROM para\nSELECT h.*, " + rows_count_column("bzd_mokh_id", "mokh_id") +
            " FROM mokejimai_h h WHERE h.mokh_id = ?id\n"
            "SELECT d.*, h.aoph_kas, h.aoph_sumuoti, h.aoph_nesumuoti_sf FROM autooperacijos_d d JOIN autooperacijos_h h "
            "ON h.aoph_id = d.aopd_aoph_id WHERE h.aoph_id = (SELECT mokh_aoph_id FROM mokejimai_h WHERE mokh_id = ?id)" +
            (current ? " ORDER BY d.aopd_eilnr" : "") + "\n" + payment_lines_sql() +
            "\nSELECT l.* FROM mokejimai_h l WHERE l.mokh_id = (SELECT mokh_mokh_id FROM mokejimai_h WHERE mokh_id = ?id)",
        {{"id", id}});
    if (!read || read->size() != 5) return std::nullopt;
    in.para = para_of((*read)[0]);
    in.head = std::move((*read)[1]);
    if (blank(col(in.head, "mokh_aoph_id"))) {
        notice(s, "Nenurodyta mokėjimo autooperacija, perkelti negalima");
        return std::nullopt;
    }
    in.tmpl = template_of((*read)[2]);
    std::optional<db::Date> date = linked_date(s, in.para, col(in.head, "mokh_data"), {2, 3, 4});
    if (current ? closed(s, date) : !date) return std::nullopt;
    in.date = *date;
    in.lines = payment_lines_of((*read)[3]);
    in.linked_id = col(in.head, "mokh_mokh_id");
    if (!blank(in.linked_id)) in.linked = std::move((*read)[4]);
    return in;
}

// The groups of a line line: per account, operation, (client of the paid document,) and object with
// the split; a missing value is a value of its own.
std::vector<PaymentGroup> payment_groups(const std::vector<PaymentLine>& lines, bool split, bool by_client) {
    std::vector<PaymentGroup> groups;
    for (const PaymentLine& l : lines) {
        bool known = false;
        for (const PaymentGroup& g : groups)
            known |= same_or_both_null(g.account, l.account) && g.operation == l.operation &&
                     (!by_client || same_or_both_null(g.client, l.client)) &&
                     (!split || same_or_both_null(g.object, l.object));
        if (!known) groups.push_back({l.account, by_client ? l.client : db::Value(), split ? l.object : db::Value(), l.operation});
    }
    return groups;
}

// A goods-document line's unsettled and settled parts, by its side, added to the four amounts.
void add_goods_parts(const PaymentLine& l, Decimal (&a)[4]) {
    if (l.income.sign() > 0) {
        a[0] += l.income - l.settled;
        a[2] += l.settled;
    }
    if (l.expense.sign() > 0) {
        a[1] -= l.expense - l.settled;
        a[3] -= l.settled;
    }
}

// The four amounts of a group: under the goods-document kinds the unsettled and settled parts of
// its operation-22 lines (of its client, when grouped by client), else what its account received
// and paid out. Each in cents.
void group_amounts(const std::vector<PaymentLine>& lines, const PaymentGroup& g, bool split, bool goods, bool by_client,
                   Decimal (&a)[4]) {
    for (const PaymentLine& l : lines) {
        if (!same_key(l.account, g.account)) continue;
        if (split && !same_or_both_null(l.object, g.object)) continue;
        if (goods) {
            if (g.operation != 22 || l.operation != 22) continue;
            if (by_client && (g.client.is_null() || !same_key(l.client, g.client))) continue;
            add_goods_parts(l, a);
        } else {
            a[0] += l.income;
            a[1] -= l.expense;
        }
    }
    for (Decimal& v : a) v = r2(v);
}

}  // namespace

bool mok_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    const db::Value given = bz_nr;
    if (mode == 0 && !number_given(given)) return true;
    const bool posting = mode == 1;
    std::optional<PaymentInput> in = read_payment(s, id, true);
    if (!in) return false;
    const Para* para = &in->para;
    const db::ResultSet* head = &in->head;
    const Template* tmpl = &in->tmpl;
    const std::vector<PaymentLine>* lines = &in->lines;
    const std::optional<db::ResultSet>& linked = in->linked;
    const db::Value& linked_id = in->linked_id;
    const bool split = int_of(setting(*para, "para_141")) == 1;
    const bool goods = goods_kind(tmpl->kas);
    // The payer side of the rows; the linked payment's takes over (step of a one-group line).
    db::Value employee = col(*head, "mokh_dar_id"), bank = col(*head, "mokh_rekb_id"), client = col(*head, "mokh_kln_id");
    std::string series = trimmed(col(*head, "mokh_serija")), own_text = rtrimmed(col(*head, "mokh_turinys"));
    const std::string payment_number = trimmed(col(*head, "mokh_nr"));
    std::vector<PaymentGroup> groups = payment_groups(*lines, split, true);

    TextScope text(s, *head);
    text.functions.add("doknr", 2, 2, [&](const tk::Args& a, tk::Scope&) -> db::Value {
        int m = int(a[1].integer());
        if (same_key(a[0], id)) return side_numbers(*lines, m);
        return doknr(s, a[0], m);
    });
    AccountNames names(s);
    Rows rows;
    rows.columns = {"bzd_spl_id", "bzd_dar_id", "bzd_rekb_id", "bzd_dok_nr", "bzd_dengiamas_dok_nr", "bzd_turinys",
                    "bzd_debetas", "bzd_kreditas", "bzd_idata", "bzd_ivede", "bzd_sudengimas", "bzd_tipas", "bzd_kln_poz",
                    "bzd_obj_id", "bzd_mokh_id", "bzd_sys2015", "bzd_kln_id", "bzd_eilnr"};
    bool removes = false, header_done = false, replaced = false;
    db::Value account;  // in hand
    auto row = [&](const TemplateLine& t, const Decimal (&a)[4], const std::string& number, const std::string& covered,
                   const db::Value& row_client, const db::Value& object) -> bool {
        bool settlement = t.suma[2] || t.suma[3];
        Decimal debit, credit;
        RowStep step = payment_row(s, t, a, account, posting, removes, debit, credit);
        if (step != RowStep::Write) return step == RowStep::Skip;
        db::Value who = blank(row_client) ? client : row_client;
        std::string dok = tk::left_chars(number_by_mode(t, number), 80);
        text.vars.set("bz_dok_nr", dok);
        text.vars.set("bz_dengiamas_dok_nr", covered);
        text.vars.set("bz_spl_id", account);
        text.vars.set("bz_debetas", debit);
        text.vars.set("bz_kreditas", credit);
        text.vars.set("bz_kln_id", who);
        std::string body = text.expand(text_by_mode(t.turinys, own_text, names, account, t));
        bool position = !blank(who) && prefixed(account, *para, {"para_kasa", "para_gryni", "para_bankai",
                                                                  "para_darbuotojai", "para_sudengimas"});
        std::string tag = s.unique_id();
        rows.add({account, blank(employee) ? db::Value() : employee, blank(bank) ? db::Value() : bank, dok,
                               tk::left_chars(covered, 80), body, debit, credit, s.clock(), s.system_user, settlement ? 1 : 0,
                               "MOK", position ? 1 : 0, blank(object) ? db::Value() : object, id, tag,
                               blank(who) ? db::Value() : who, 20 + t.eilnr}, tag, debit, credit);
        return true;
    };
    for (const TemplateLine& t : tmpl->lines) {
        if (t.hiddet == 1) {
            account = col(*head, "mokh_spl_id");
            Decimal a[4] = {r2(dec_of(col(*head, "mokh_pajamos"))), -r2(dec_of(col(*head, "mokh_islaidos"))), {}, {}};
            if (!row(t, a, series + payment_number, side_numbers(*lines, 5), db::Value(), db::Value())) return false;
            header_done = true;
        } else if (t.hiddet == 2) {
            if (linked && !replaced && header_done && groups.size() == 1) {
                employee = col(*linked, "mokh_dar_id");
                bank = col(*linked, "mokh_rekb_id");
                client = col(*linked, "mokh_kln_id");
                series = trimmed(col(*linked, "mokh_serija"));
                own_text = rtrimmed(col(*linked, "mokh_turinys"));
                replaced = true;
            }
            for (const PaymentGroup& g : groups) {
                account = g.account;
                Decimal a[4];
                group_amounts(*lines, g, split, goods, true, a);
                std::string number, covered;
                if (t.suma[0] || t.suma[1]) {
                    number = line_numbers(*lines, g.account, g.client);
                    covered = series + payment_number;
                } else if (t.suma[2]) {
                    number = side_numbers(*lines, 1);
                    covered = side_numbers(*lines, 2);
                } else if (t.suma[3]) {
                    number = side_numbers(*lines, 2);
                    covered = side_numbers(*lines, 1);
                } else {
                    number = line_numbers(*lines, g.account, g.client);
                }
                if (!row(t, a, number, covered, g.client, g.object)) return false;
            }
        }
    }

    EntryChoice rule;
    rule.summing = tmpl->sumuoti == 1;
    rule.summing_kind = "MOK";
    rule.summing_extra = "ISNULL(d.bzd_dar_id, '') = ?dar AND ISNULL(d.bzd_rekb_id, 0) = ?rekb";
    rule.summing_params = {{"dar", blank(col(*head, "mokh_dar_id")) ? db::Value("") : col(*head, "mokh_dar_id")},
                           {"rekb", int_of(col(*head, "mokh_rekb_id"))}};
    rule.own_number = col(*head, "mokh_bz_nr");
    rule.given_missing_makes_new = true;
    rule.link = "bzd_mokh_id";
    rule.doc_id = id;
    rule.own_entry = col(*head, "mokh_bzh_id");
    bz_nr = given;
    std::optional<Entry> entry;
    if (posting && !(entry = choose_entry(s, given, in->date, rule, bz_nr))) return false;
    Write w{"bzd_mokh_id",
            int_of(col(*head, "bz_eilutes")),
            {std::string(kBalance) + " (Mokėjimas)", std::string(kBalance) + " (Mokėjimas)"},
            !unchecked_kind(tmpl->kas),
            {{"mokejimai_h", "mokh", id, col(*head, "mokh_bzh_id"), col(*head, "mokh_bz_nr")}}};
    if (linked && !linked->empty())
        w.docs.push_back({"mokejimai_h", "mokh", linked_id, col(*linked, "mokh_bzh_id"), col(*linked, "mokh_bz_nr")});
    return write(s, w, id, posting, removes, rows, entry ? &*entry : nullptr, bz_nr);
}

// --- Advance applications --------------------------------------------------------------------------------

bool ava_bzurnalas(tk::Session& s, const db::Value& advance, int mode, db::Value& bz_nr) {
    // The advance's key is text: it is compared as text, so that no other advance's key has to read
    // as a number.
    const db::Value id = advance.is_null() ? db::Value() : db::Value(trimmed(advance));
    const db::Value given = bz_nr;
    if (mode == 0 && !number_given(given)) return true;
    const bool posting = mode == 1;
    std::optional<Para> para = read_para(s);
    if (!para) return false;
    // The rows' link to the advance is an int: the advance's key when it is a whole number, as the
    // journal's conversion keeps it. A key of another kind leaves the rows without one; they are then
    // the advance rows without a key in the entry the advance links to.
    const std::optional<int64_t> key = whole_key(id);
    const db::Value row_key = key ? db::Value(*key) : db::Value();
    const std::string link = key ? "bzd_mav_id" : kUnkeyedAdvanceRows;
    std::optional<db::ResultSet> adv = read_with_documents(
        s, "mok_avansas", "mav", key ? "bzd_mav_id = ?key" : std::string(kUnkeyedAdvanceRows) + " = x.mav_bzh_id",
        {{"id", id}, {"key", row_key}},
        {{"pardavimai_h", "parh"}, {"servisas_h", "serh"}, {"pirkimai_h", "pirh"}, {"pardavimaig_h", "pargh"}, {"pirkimaig_h", "pirgh"}});
    if (!adv) return false;
    // What the rows' link is compared with: the key, or the entry of an advance without one.
    const db::Value link_id = key ? row_key : col(*adv, "mav_bzh_id");
    // The linked document: the first link set, in the order sale, service order, purchase, sale
    // return, purchase return. An advance without one posts its own account and no numbers.
    std::string doc_prefix;
    for (const char* p : {"parh", "serh", "pirh", "pargh", "pirgh"})
        if (!blank(col(*adv, std::string("mav_") + p + "_id"))) {
            doc_prefix = p;
            break;
        }
    std::string doc_number = doc_prefix.empty() ? std::string() : document_text(*adv, doc_prefix, "Op.nr.");
    db::Value doc_account = doc_prefix.empty() ? db::Value() : col(*adv, doc_prefix + "_spl_id");
    std::string kind = tk::exact_equal(trimmed(col(*adv, "mav_tipas")), "AVP") ? "mok13_22" : "mok14_22";
    std::optional<Template> tmpl = read_template(s, "h.aoph_kas = ?k", {{"k", kind}});
    if (!tmpl) return false;
    if (tmpl->lines.empty()) {
        notice(s, "Nenurodyta avanso autooperacija, perkelti negalima");
        return false;
    }
    std::optional<db::Date> date = linked_date(s, *para, col(*adv, "mav_data"), {2, 3});
    if (closed(s, date)) return false;

    TextScope text(s, *adv);
    if (!doc_prefix.empty()) {
        text.vars.set("ava_nr", col(*adv, doc_prefix + "_nr"));
        text.vars.set("ava_sf_nr", col(*adv, doc_prefix + "_sf_nr"));
        text.vars.set("ava_serija", col(*adv, doc_prefix + "_serija"));
    }
    text.vars.set("ava_kln_id", col(*adv, "mav_kln_id"));
    text.vars.set("ava_data", col(*adv, "mav_data"));
    text.vars.set("ava_data_dok", col(*adv, "mav_data"));
    AccountNames names(s);
    const std::string advance_number = trimmed(col(*adv, "mav_nr"));
    const Decimal amount = dec_of(col(*adv, "mav_suma"));
    const db::Value client = col(*adv, "mav_kln_id");
    Rows rows;
    rows.columns = {"bzd_spl_id", "bzd_dok_nr", "bzd_dengiamas_dok_nr", "bzd_turinys", "bzd_debetas", "bzd_kreditas",
                    "bzd_idata", "bzd_ivede", "bzd_tipas", "bzd_kln_poz", "bzd_obj_id", "bzd_mav_id", "bzd_sys2015",
                    "bzd_kln_id", "bzd_eilnr"};
    bool removes = false;
    db::Value account;
    for (const TemplateLine& t : tmpl->lines) {
        if (t.hiddet != 1 && t.hiddet != 2) continue;
        bool advance_side = t.hiddet == 1;
        account = advance_side && doc_prefix.empty() ? col(*adv, "mav_spl_id") : doc_account;
        Decimal total = t.suma[0] ? amount : Decimal();
        if (total.is_zero()) continue;
        Decimal debit, credit;
        sides(t, total, debit, credit);
        if (t.grup != 1 && !t.spl_id.is_null()) account = t.spl_id;
        if (blank(account)) {
            tk::taip(s, kNoAccount);
            return false;
        }
        std::string number = number_by_mode(t, advance_side ? advance_number : doc_number);
        std::string covered = advance_side ? doc_number : advance_number;
        debit = r4(debit);
        credit = r4(credit);
        if (debit.is_zero() && credit.is_zero()) continue;
        if (!posting) {
            removes = true;
            continue;
        }
        text.vars.set("bz_dok_nr", number);
        text.vars.set("bz_dengiamas_dok_nr", covered);
        std::string body = text.expand(text_by_mode(t.turinys, "", names, account, t));
        std::string tag = s.unique_id();
        rows.add({account, tk::left_chars(number, 80), tk::left_chars(covered, 80), body, debit, credit, s.clock(),
                               s.system_user, "AVA", 0, db::Value(), row_key, tag, blank(client) ? db::Value() : client,
                               10 + t.eilnr}, tag, debit, credit);
    }

    EntryChoice rule;
    // An advance without a whole-number key joins no summing entry: its rows, which carry no key,
    // would be found together with another such advance's there, and its removal would take both.
    rule.summing = key && tmpl->sumuoti == 1 && (tmpl->nesumuoti_sf == 0 || tmpl->nesumuoti_sf == 1);
    rule.summing_kind = "AVA";
    rule.own_number = col(*adv, "mav_bz_nr");
    rule.given_missing_makes_new = true;
    rule.link = link;
    rule.doc_id = link_id;
    rule.own_entry = col(*adv, "mav_bzh_id");
    bz_nr = given;
    std::optional<Entry> entry;
    if (posting && !(entry = choose_entry(s, given, *date, rule, bz_nr))) return false;
    Write w{link.c_str(),
            int_of(col(*adv, "bz_eilutes")),
            {"Bendram žurnale  netinka debeto ir kredito balansas (avansas)", std::string(kBalance) + " (avansas)"},
            true,
            {{"mok_avansas", "mav", id, col(*adv, "mav_bzh_id"), col(*adv, "mav_bz_nr")}}};
    return write(s, w, link_id, posting, removes, rows, entry ? &*entry : nullptr, bz_nr);
}

// --- Cash-register receipts --------------------------------------------------------------------------------

bool pos_bzurnalas(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    const db::Value given = bz_nr;
    if (mode == 0 && !number_given(given)) return true;
    const bool posting = mode == 1;
    std::optional<Para> para = read_para(s);
    if (!para) return false;
    std::optional<db::ResultSet> pos = read_with_documents(
        s, "pos_h", "posh", "bzd_posh_id = x.posh_id", {{"id", id}},
        {{"pardavimai_h", "parh"}, {"servisas_h", "serh"}, {"pirkimai_h", "pirh"}, {"pardavimaig_h", "pargh"}});
    if (!pos) return false;
    std::optional<db::Date> date = date_of(col(*pos, "posh_pradetas"));
    if (!date) {
        notice(s, "Nematau POS mokėjimo datos. Apmokėjimas neperkeltas į BŽ");
        return false;
    }
    db::Value aoph = col(*pos, "posh_aoph_id");
    if (blank(aoph) || trimmed(aoph) == "0") {
        notice(s, "Nenurodyta EKA(POS) autooperacija, perkelti negalima");
        return false;
    }
    std::optional<Template> tmpl = read_template(s, "h.aoph_id = ?t", {{"t", aoph}});
    if (!tmpl) return false;

    auto first_link = [&](std::initializer_list<const char*> order, bool empty_counts) -> std::string {
        for (const char* p : order) {
            db::Value v = col(*pos, std::string("posh_") + p + "_id");
            if (empty_counts ? !v.is_null() : !blank(v)) return p;
        }
        return "";
    };
    std::string covered_doc = first_link({"parh", "serh", "pirh", "pargh"}, false);
    std::string side_doc = first_link({"parh", "pargh", "pirh", "serh"}, true);
    std::string client_doc = first_link({"parh", "serh", "pargh", "pirh"}, true);
    db::Value client = client_doc.empty() ? db::Value() : col(*pos, client_doc + "_kln_id");
    const std::string receipt_number = trimmed(col(*pos, "posh_nr"));
    const std::string money_covered = covered_doc.empty() ? std::string() : document_text(*pos, covered_doc, "Op.nr.");
    const std::string doc_number = side_doc.empty() ? std::string() : document_text(*pos, side_doc, "");
    auto m = [&](const char* c) { return dec_of(col(*pos, c)); };

    std::optional<db::ResultSet> registers;
    if (posting) {
        registers = query(s, "SELECT eka_spl_id, eka_spl_id_kortele FROM eka");
        if (!registers) return false;
    }
    auto register_account = [&](const db::Value& account) {
        for (size_t i = 0; i < registers->size(); ++i)
            if (same_key(col(*registers, "eka_spl_id", i), account) || same_key(col(*registers, "eka_spl_id_kortele", i), account))
                return true;
        return false;
    };

    TextScope text(s, *pos);
    AccountNames names(s);
    Rows rows;
    rows.columns = {"bzd_tipas", "bzd_spl_id", "bzd_dok_nr", "bzd_dengiamas_dok_nr", "bzd_turinys", "bzd_debetas",
                    "bzd_kreditas", "bzd_idata", "bzd_ivede", "bzd_kln_poz", "bzd_posh_id", "bzd_sys2015", "bzd_kln_id",
                    "bzd_eilnr"};
    rows.server_time = {"bzd_idata"};
    bool removes = false;
    db::Value account;
    for (const TemplateLine& t : tmpl->lines) {
        if (t.hiddet != 1 && t.hiddet != 2) continue;
        bool money = t.hiddet == 1;
        Decimal a[3];
        std::string number, covered;
        if (money) {
            account = col(*pos, "posh_spl_id");
            if (!m("posh_grazinti").is_zero()) {
                a[0] = -m("posh_grazinti");
            } else {
                Decimal cap = m("posh_moketi") - (m("posh_kortele") + m("posh_kreditu"));
                a[0] = std::min(m("posh_grynais"), cap);
                a[1] = m("posh_kortele");
                a[2] = m("posh_kreditu");
            }
            number = receipt_number;
            covered = money_covered;
        } else {
            account = side_doc.empty() ? db::Value() : col(*pos, side_doc + "_spl_id");
            if (side_doc == "parh" || side_doc == "serh")
                a[0] = std::min(m("posh_moketi"), m("posh_grynais")) + m("posh_kortele") + m("posh_kreditu");
            else if (!side_doc.empty())
                a[0] = -m("posh_grynais");
            number = doc_number;
            covered = receipt_number;
        }
        Decimal total;
        for (int i = 0; i < (money ? 3 : 1); ++i)
            if (t.suma[i]) total += r2(a[i]);
        Decimal debit, credit;
        sides(t, total, debit, credit);
        debit = r2(debit);
        credit = r2(credit);
        if (t.grup != 1 && !t.spl_id.is_null()) account = t.spl_id;
        if (blank(account) && (!debit.is_zero() || !credit.is_zero())) {
            tk::taip(s, kNoAccount);
            return false;
        }
        if (debit.is_zero() && credit.is_zero()) continue;
        if (!posting) {
            removes = true;
            continue;
        }
        std::string dok = number_by_mode(t, number);
        text.vars.set("bz_dok_nr", dok);
        text.vars.set("bz_dengiamas_dok_nr", covered);
        std::string body = text.expand(text_by_mode(t.turinys, "Mokėjimas per POS(EKA)", names, account, t));
        std::string tag = s.unique_id();
        rows.add({"POS", account, tk::left_chars(dok, 80), tk::left_chars(covered, 80), body, debit, credit,
                               db::Value(), s.system_user, register_account(account) ? 1 : 0, id, tag,
                               blank(client) ? db::Value() : client, 10 + t.eilnr}, tag, debit, credit);
    }

    EntryChoice rule;
    rule.summing = tmpl->sumuoti == 1;
    rule.summing_kind = "POS";
    rule.own_number = col(*pos, "posh_bz_nr");
    rule.given_missing_makes_new = true;
    rule.link = "bzd_posh_id";
    rule.doc_id = id;
    rule.own_entry = col(*pos, "posh_bzh_id");
    bz_nr = given;
    std::optional<Entry> entry;
    if (posting && !(entry = choose_entry(s, given, *date, rule, bz_nr))) return false;
    Write w{"bzd_posh_id",
            int_of(col(*pos, "bz_eilutes")),
            {"Bendram žurnale  netinka debeto ir kredito balansas(POS mokėjimas)",
             std::string(kBalance) + "(POS mokėjimas)"},
            true,
            {{"pos_h", "posh", id, col(*pos, "posh_bzh_id"), col(*pos, "posh_bz_nr")}}};
    return write(s, w, id, posting, removes, rows, entry ? &*entry : nullptr, bz_nr);
}

// --- The older payment posting ------------------------------------------------------------------------------

namespace {

// The entry of the older posting: entries carried the payment's client (a missing client matches
// only a missing one), and a given number without such an entry was created as given.
std::optional<Entry> older_entry(tk::Session& s, const db::Value& given, const db::Date& date, bool summing,
                                 const db::ResultSet& head, db::Value& bz_nr) {
    db::Value client = col(head, "mokh_kln_id");
    std::string same_client = blank(client) ? " AND h.bzh_kln_id IS NULL" : " AND h.bzh_kln_id = ?kln";
    db::Params p{{"d", date}, {"kln", blank(client) ? db::Value("") : client}};
    auto create = [&](const std::optional<db::Value>& nr) -> std::optional<Entry> {
        std::string tag = s.unique_id();
        db::Params q = p;
        q.emplace_back("u", s.system_user);
        q.emplace_back("tag", tag);
        q.emplace_back("k", blank(client) ? db::Value() : client);
        if (nr) q.emplace_back("nr", *nr);
        std::string insert =
            nr ? "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_kln_id, bzh_ivede, bzh_idata, bzh_sys2015) "
                 "VALUES (?nr, ?d, ?k, ?u, GETDATE(), ?tag)"
               : "INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_kln_id, bzh_ivede, bzh_idata, bzh_sys2015) "
                 "SELECT ISNULL(MAX(bzh_nr), 0) + 1, ?d, ?k, ?u, GETDATE(), ?tag FROM bzurnalas_h";
        std::optional<db::ResultSet> r = query(
            s,
            insert + "\nSELECT bzh_id, bzh_nr FROM bzurnalas_h WHERE bzh_id = "
                     "(SELECT MAX(bzh_id) FROM bzurnalas_h WHERE bzh_ivede = ?u AND bzh_sys2015 = ?tag)",
            q);
        if (!r || r->empty()) return std::nullopt;
        Entry e{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), true};
        bz_nr = e.nr;
        return e;
    };
    if (number_given(given)) {
        db::Params q = p;
        q.emplace_back("nr", number_param(given));
        std::optional<db::ResultSet> r =
            query(s, "SELECT TOP 1 h.bzh_id, h.bzh_nr FROM bzurnalas_h h WHERE h.bzh_nr = ?nr AND h.bzh_data = ?d" + same_client, q);
        if (!r) return std::nullopt;
        if (!r->empty()) return Entry{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), false};
        return create(number_param(given));
    }
    if (summing) {
        db::Params q = p;
        q.emplace_back("dar", blank(col(head, "mokh_dar_id")) ? db::Value("") : col(head, "mokh_dar_id"));
        q.emplace_back("rekb", int_of(col(head, "mokh_rekb_id")));
        std::optional<db::ResultSet> r = query(
            s,
            "SELECT TOP 1 h.bzh_id, h.bzh_nr FROM bzurnalas_h h WHERE h.bzh_data = ?d" + same_client +
                " AND EXISTS (SELECT 1 FROM bzurnalas_d d WHERE d.bzd_bzh_id = h.bzh_id AND d.bzd_tipas = 'MOK' "
                "AND ISNULL(d.bzd_dar_id, '') = ?dar AND ISNULL(d.bzd_rekb_id, 0) = ?rekb)",
            q);
        if (!r) return std::nullopt;
        if (!r->empty()) {
            Entry e{int_of(col(*r, "bzh_id")), col(*r, "bzh_nr"), false};
            bz_nr = e.nr;
            return e;
        }
    }
    return create(std::nullopt);
}

}  // namespace

bool mok_bzurnalas_new(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    const db::Value given = bz_nr;
    if (mode == 0 && !number_given(given)) return true;
    const bool posting = mode == 1;
    std::optional<PaymentInput> in = read_payment(s, id, false);
    if (!in) return false;
    const Para* para = &in->para;
    const db::ResultSet* head = &in->head;
    const Template& tmpl = in->tmpl;
    const std::vector<PaymentLine>* lines = &in->lines;
    const std::optional<db::ResultSet>& linked = in->linked;
    const db::Value& linked_id = in->linked_id;
    const bool split = int_of(setting(*para, "para_141")) == 1;
    const bool goods = goods_kind(tmpl.kas);
    db::Value employee = col(*head, "mokh_dar_id"), bank = col(*head, "mokh_rekb_id");
    std::string own_text = rtrimmed(col(*head, "mokh_turinys"));
    const db::Value client = col(*head, "mokh_kln_id");
    const std::string own_number = trimmed(col(*head, "mokh_serija")) + trimmed(col(*head, "mokh_nr"));
    std::vector<PaymentGroup> groups = payment_groups(*lines, split, false);
    TextScope text(s, *head);
    text.functions.add("doknr", 2, 2, [&](const tk::Args& a, tk::Scope&) -> db::Value {
        return same_key(a[0], id) ? side_numbers(*lines, int(a[1].integer())) : doknr(s, a[0], int(a[1].integer()));
    });
    AccountNames names(s);
    Rows rows;
    rows.columns = {"bzd_spl_id", "bzd_dar_id", "bzd_rekb_id", "bzd_dok_nr", "bzd_turinys", "bzd_debetas", "bzd_kreditas",
                    "bzd_idata", "bzd_ivede", "bzd_sudengimas", "bzd_tipas", "bzd_kln_poz", "bzd_obj_id", "bzd_mokh_id",
                    "bzd_sys2015"};
    bool removes = false, header_done = false, replaced = false;
    db::Value account;
    auto row = [&](const TemplateLine& t, const Decimal (&a)[4], const db::Value& object) -> bool {
        Decimal debit, credit;
        RowStep step = payment_row(s, t, a, account, posting, removes, debit, credit);
        if (step != RowStep::Write) return step == RowStep::Skip;
        std::string dok = t.numeris == 1 ? own_number : t.numeris == 2 ? side_numbers(*lines, 5)
                                                    : t.numeris == 3 ? rtrimmed(t.numeris_pav) : std::string();
        dok = tk::left_chars(dok, 80);
        text.vars.set("bz_dok_nr", dok);
        std::string body = text.expand(text_by_mode(t.turinys, own_text, names, account, t));
        bool position = !blank(client) && prefixed(account, *para, {"para_kasa", "para_gryni", "para_bankai", "para_darbuotojai"});
        std::string tag = s.unique_id();
        rows.add({account, blank(employee) ? db::Value() : employee, blank(bank) ? db::Value() : bank, dok, body,
                               debit, credit, s.clock(), s.system_user, (t.suma[2] || t.suma[3]) ? 1 : 0, "MOK",
                               position ? 1 : 0, blank(object) ? db::Value() : object, id, tag}, tag, debit, credit);
        return true;
    };
    for (const TemplateLine& t : tmpl.lines) {
        if (t.hiddet == 1) {
            account = col(*head, "mokh_spl_id");
            Decimal a[4] = {r2(dec_of(col(*head, "mokh_pajamos"))), -r2(dec_of(col(*head, "mokh_islaidos"))), {}, {}};
            if (!row(t, a, db::Value())) return false;
            header_done = true;
        } else if (t.hiddet == 2) {
            if (linked && !replaced && header_done && groups.size() == 1) {
                employee = col(*linked, "mokh_dar_id");
                bank = col(*linked, "mokh_rekb_id");
                own_text = rtrimmed(col(*linked, "mokh_turinys"));
                replaced = true;
            }
            for (const PaymentGroup& g : groups) {
                account = g.account;
                Decimal a[4];
                group_amounts(*lines, g, split, goods, false, a);
                if (!row(t, a, g.object)) return false;
            }
        }
    }
    bz_nr = given;
    std::optional<Entry> entry;
    if (posting && !(entry = older_entry(s, given, in->date, tmpl.sumuoti == 1, *head, bz_nr))) return false;
    Write w{"bzd_mokh_id",
            0,
            {std::string(kBalance) + " (Mokėjimas)", std::string(kBalance) + " (Mokėjimas)"},
            !unchecked_kind(tmpl.kas),
            {{"mokejimai_h", "mokh", id, col(*head, "mokh_bzh_id"), db::Value()}}};
    if (linked && !linked->empty()) w.docs.push_back({"mokejimai_h", "mokh", linked_id, col(*linked, "mokh_bzh_id"), db::Value()});
    w.write_number = false;
    w.stamp_removal = false;
    w.totals_login = false;
    w.pair = false;
    return write(s, w, id, posting, removes, rows, entry ? &*entry : nullptr, bz_nr);
}

}  // namespace journal

// --- Payments on the single-table journal ------------------------------------------------------------

namespace journal {

namespace {

// The rows of one payment on the single-table journal, gathered before anything is written.
struct OldRows {
    std::string values;  // the VALUES list of the insert
    db::Params params;
    Decimal debit, credit;
    size_t count = 0;
};

// The lines of a group: under the goods-document kinds those of its account, operation and client
// of the paid document (a line that pays no document forming a group of its own), else those of
// its account.
bool in_group(const PaymentLine& l, const PaymentGroup& g, bool goods) {
    if (!same_key(l.account, g.account)) return false;
    return !goods || same_or_both_null(l.client, g.client);
}

void old_group_amounts(const std::vector<PaymentLine>& lines, const PaymentGroup& g, bool goods, Decimal (&a)[4]) {
    for (const PaymentLine& l : lines) {
        if (!in_group(l, g, goods)) continue;
        if (!goods) {
            a[0] += l.income;
            a[1] -= l.expense;
            continue;
        }
        if (g.operation != 22 || l.operation != 22) continue;
        add_goods_parts(l, a);
    }
    for (Decimal& v : a) v = r2(v);
}

std::string old_group_numbers(const std::vector<PaymentLine>& lines, const PaymentGroup& g, bool goods) {
    std::string out;
    for (const PaymentLine& l : lines)
        if (in_group(l, g, goods)) out += (out.empty() ? "" : ", ") + trimmed(l.number);
    return std::string(tk::trim(out));
}

}  // namespace

bool mok_bzurnalas_old(tk::Session& s, const db::Value& id, int mode, db::Value& bz_nr) {
    if (mode != 1) return run(s, "DELETE FROM bzurnalas WHERE bz_mokh_id = ?id", {{"id", id}});
    if (!number_given(bz_nr)) return false;
    // The settings, the payment, its template (in the order of its lines' keys) and its lines.
    std::optional<std::vector<db::ResultSet>> read = query_all(
        s,
        "SELECT * FROM para\nSELECT h.* FROM mokejimai_h h WHERE h.mokh_id = ?id\n"
        "SELECT d.*, h.aoph_kas FROM autooperacijos_d d JOIN autooperacijos_h h ON h.aoph_id = d.aopd_aoph_id "
        "WHERE h.aoph_id = (SELECT mokh_aoph_id FROM mokejimai_h WHERE mokh_id = ?id) ORDER BY d.aopd_id\n" +
            payment_lines_sql(),
        {{"id", id}});
    if (!read || read->size() != 4 || (*read)[1].empty()) return false;
    const db::ResultSet& head = (*read)[1];
    const Template tmpl = template_of((*read)[2]);
    if (blank(col(head, "mokh_aoph_id")) || tmpl.lines.empty()) {
        notice(s, "Nenurodyta mokėjimo autooperacija, perkelti negalima");
        return false;
    }
    const std::vector<PaymentLine> lines = payment_lines_of((*read)[3]);
    // The rows stay on the payment's date: this journal's entries are re-posted where they stood.
    const db::Date date = date_of(col(head, "mokh_data")).value_or(s.clock().date);
    const bool goods = goods_kind(tmpl.kas);
    const db::Value employee = col(head, "mokh_dar_id"), bank = col(head, "mokh_rekb_id"), client = col(head, "mokh_kln_id");
    const std::string own_text = rtrimmed(col(head, "mokh_turinys"));
    const std::string payment_number = trimmed(col(head, "mokh_serija")) + trimmed(col(head, "mokh_nr"));

    TextScope text(s, head);
    text.functions.add("doknr", 2, 2, [&](const tk::Args& a, tk::Scope&) -> db::Value {
        int m = int(a[1].integer());
        if (same_key(a[0], id)) return side_numbers(lines, m);
        return doknr(s, a[0], m);
    });
    AccountNames names(s);
    OldRows rows;
    rows.params = {{"id", id}, {"nr", trimmed(bz_nr)}, {"data", db::Value(date)}, {"user", s.system_user},
                   {"dar", blank(employee) ? db::Value() : employee}, {"rekb", blank(bank) ? db::Value() : bank},
                   {"link", blank(col(head, "mokh_mokh_id")) ? db::Value() : col(head, "mokh_mokh_id")}};
    bool removes = false;
    db::Value account;
    auto row = [&](const TemplateLine& t, const Decimal (&a)[4], const std::string& number,
                   const db::Value& row_client) -> bool {
        Decimal debit, credit;
        RowStep step = payment_row(s, t, a, account, true, removes, debit, credit);
        if (step != RowStep::Write) return step == RowStep::Skip;
        db::Value who = blank(row_client) ? client : row_client;
        std::string dok = tk::left_chars(number, 20);
        text.vars.set("bz_dok_nr", dok);
        text.vars.set("bz_spl_id", account);
        text.vars.set("bz_debetas", debit);
        text.vars.set("bz_kreditas", credit);
        text.vars.set("bz_kln_id", who);
        std::string body = tk::left_chars(text.expand(text_by_mode(t.turinys, own_text, names, account, t)), 100);
        std::string k = std::to_string(rows.count++);
        rows.values += std::string(rows.values.empty() ? "" : ", ") + "(?b" + k + ", ?nr, ?data, ?a" + k + ", ?d" + k +
                       ", ?c" + k + ", ?t" + k + ", ?k" + k + ", ?dar, ?rekb, ?n" + k + ", ?id, ?link, ?s" + k +
                       ", GETDATE(), ?user)";
        rows.params.emplace_back("a" + k, account);
        rows.params.emplace_back("d" + k, debit);
        rows.params.emplace_back("c" + k, credit);
        rows.params.emplace_back("t" + k, body);
        rows.params.emplace_back("k" + k, blank(who) ? db::Value() : who);
        rows.params.emplace_back("n" + k, dok);
        // Flagged when it posts a settled part: the header line may select amounts 3 and 4, which
        // are 0 on its row.
        const bool settled = (t.suma[2] && !a[2].is_zero()) || (t.suma[3] && !a[3].is_zero());
        rows.params.emplace_back("s" + k, int64_t(settled ? 1 : 0));
        rows.debit += debit;
        rows.credit += credit;
        return true;
    };
    const std::vector<PaymentGroup> groups = payment_groups(lines, false, goods);
    for (const TemplateLine& t : tmpl.lines) {
        if (t.hiddet == 1) {
            account = col(head, "mokh_spl_id");
            Decimal a[4] = {r2(dec_of(col(head, "mokh_pajamos"))), -r2(dec_of(col(head, "mokh_islaidos"))), {}, {}};
            if (!row(t, a, payment_number, db::Value())) return false;
        } else if (t.hiddet == 2) {
            for (const PaymentGroup& g : groups) {
                account = g.account;
                Decimal a[4];
                old_group_amounts(lines, g, goods, a);
                std::string number = t.suma[2]   ? side_numbers(lines, 1)
                                     : t.suma[3] ? side_numbers(lines, 2)
                                                 : old_group_numbers(lines, g, goods);
                if (!row(t, a, number, g.client)) return false;
            }
        }
    }
    if (rows.count == 0) return true;
    if (rows.debit != rows.credit) {
        tk::taip(s, std::string(kBalance) + " (Mokėjimas)\nDebetas: " + rows.debit.str() +
                        "\nKreditas: " + rows.credit.str());
        return false;
    }
    // The row keys from the journal's counter, one call a row, in one request.
    std::string calls;
    for (size_t i = 0; i < rows.count; ++i) calls += "EXECUTE p_nraktai 'bzurnalas'\n";
    std::optional<std::vector<db::ResultSet>> keys = query_all(s, calls);
    if (!keys || keys->size() != rows.count) return false;
    std::string ids;
    for (size_t i = 0; i < rows.count; ++i) {
        db::Value key = col((*keys)[i], "nr_reiksme");
        if (key.is_null()) return false;
        std::string k = std::to_string(i);
        rows.params.emplace_back("b" + k, std::to_string(int_of(key)));
        ids += std::string(ids.empty() ? "" : ", ") + "?b" + k;
    }
    // The new rows first, then those an earlier posting left: a payment keeps exactly one set. The
    // insert is one statement, so when it fails nothing of it stays; when the removal of the earlier
    // rows fails, the new ones go again.
    if (!run(s,
             "INSERT INTO bzurnalas (bz_id, bz_nr, bz_data, bz_spl_id, bz_debetas, bz_kreditas, bz_turinys, bz_kln_id, "
             "bz_dar_id, bz_rekb_id, bz_dok_nr, bz_mokh_id, bz_mokh_mokh_id, bz_sudengimas, bz_idata, bz_ivede) VALUES " + rows.values,
             rows.params))
        return false;
    if (run(s, "DELETE FROM bzurnalas WHERE bz_mokh_id = ?id AND bz_id NOT IN (" + ids + ")", rows.params)) return true;
    run(s, "DELETE FROM bzurnalas WHERE bz_id IN (" + ids + ")", rows.params);
    return false;
}

}  // namespace journal
