// The chart-of-accounts merge from the update's shipped tables and the per-user screen settings
// of the local table `system_p`.
#include <string>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/fixers/internal.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Both choices insert an account that `splanas` lacks with all eight columns; they differ only for
// one already there. Whole rewrites everything but the key, while TypeAndFlags sets spl_tipas,
// spl_b and spl_p and leaves the name, depth, parent and spl_splr_id alone.
enum class Merge { Whole, TypeAndFlags };

// Opens a local table through `use1`; a missing, broken or locked table is shown in a notice and
// gives null (the merge then changes nothing).
dbf::Table* open_local(Session& s, std::string_view name) {
    try {
        use1(s, name);
    } catch (const dbf::Error& e) {
        taip(s, e.what());
        return nullptr;
    }
    Cursor* c = s.cursor(s.current());
    return c ? c->table() : nullptr;
}

void merge_rows(Session& s, const dbf::Table& t, Merge how);

void merge_accounts(Session& s, std::string_view shipped, Merge how) {
    std::string before = s.current();
    dbf::Table* t = open_local(s, shipped);
    // Put back before the null test, so the caller's cursor is current again whether or not the
    // table opened.
    s.select(before);
    if (!t) return;
    try {
        merge_rows(s, *t, how);
    } catch (const dbf::Error& e) {
        taip(s, e.what());  // a shipped table without one of the fields
    }
}

void merge_rows(Session& s, const dbf::Table& t, Merge how) {
    for (size_t rec : t.records()) {
        // The id must stay first, because the count below passes row[0]. The field spl_splr_i is
        // cut to the ten characters a DBF field name may have; the server column is spl_splr_id.
        db::Params row{{"id", t.get(rec, "spl_id")},         {"pav", t.get(rec, "spl_pav")},
                       {"gylis", t.get(rec, "spl_gylis")},   {"tevas", t.get(rec, "spl_spl_id")},
                       {"rusis", t.get(rec, "spl_splr_i")},  {"tipas", t.get(rec, "spl_tipas")},
                       {"b", t.get(rec, "spl_b")},           {"p", t.get(rec, "spl_p")}};
        std::optional<db::ResultSet> n =
            fixers::select(s, "SELECT COUNT(*) AS n FROM splanas WHERE spl_id = ?id", {row[0]}, "c_spl_kiek");
        // A failed count says nothing about whether the account exists, so the account is skipped
        // rather than inserted blindly.
        if (!n || n->empty()) continue;
        if (n->at(0, "n").integer() == 0)
            exec(s,
                 "INSERT INTO splanas (spl_id, spl_pav, spl_gylis, spl_spl_id, spl_splr_id, spl_tipas, spl_b, spl_p) "
                 "VALUES (?id, ?pav, ?gylis, ?tevas, ?rusis, ?tipas, ?b, ?p)",
                 row);
        else if (how == Merge::Whole)
            exec(s,
                 "UPDATE splanas SET spl_pav = ?pav, spl_gylis = ?gylis, spl_spl_id = ?tevas, spl_splr_id = ?rusis, "
                 "spl_b = ?b, spl_p = ?p, spl_tipas = ?tipas WHERE spl_id = ?id",
                 row);
        else
            exec(s, "UPDATE splanas SET spl_b = ?b, spl_p = ?p, spl_tipas = ?tipas WHERE spl_id = ?id", row);
    }
}

std::string blank_if_empty(std::string_view v) { return v.empty() ? std::string(" ") : std::string(v); }

}  // namespace

void spl_copy(Session& s) { merge_accounts(s, "tmp\\spl_new", Merge::Whole); }
void spl_copy1(Session& s) { merge_accounts(s, "tmp\\spl_new1", Merge::TypeAndFlags); }

// The type of `value` picks the action. A bool reads the first matching row's setting, and if
// there is none appends a row holding 1 for true or 0 for false and returns that number. A number
// is written to the rows that match and adds none. Any other type changes nothing and gives true.
db::Value system_p(Session& s, std::string_view form, std::string_view object, std::string_view user,
                   const db::Value& value) {
    std::string f = blank_if_empty(form), o = blank_if_empty(object), u = blank_if_empty(user);
    std::string before = s.current();
    dbf::Table* t = open_local(s, "system_p");
    s.select(before);
    if (!t) return value.is<bool>() ? db::Value() : db::Value(true);
    // A locked record or a table without the settings' fields is reported, never half written.
    try {
        auto matches = [&](size_t rec) {
            return exact_equal(t->get(rec, "forma").text(), f) && exact_equal(t->get(rec, "objektas").text(), o) &&
                   exact_equal(t->get(rec, "useris").text(), u);
        };
        if (value.is<bool>()) {
            for (size_t rec : t->records())
                if (matches(rec)) return t->get(rec, "reiksme");
            int64_t stored = value.as<bool>() ? 1 : 0;
            // The row is as wide as the table and filled by field position, so the table's column
            // order does not matter and extra fields keep an empty value.
            db::Row row(t->fields().size());
            for (auto [field, v] : {std::pair<const char*, db::Value>{"forma", f}, {"objektas", o}, {"useris", u},
                                    {"reiksme", stored}}) {
                int i = t->field_index(field);
                // Thrown before the append, so a table lacking one of the four fields gains no
                // row.
                if (i < 0) throw dbf::Error(t->path().string() + ": no field " + field);
                row[size_t(i)] = v;
            }
            t->append(row);
            return stored;
        }
        if (!value.is_number()) return db::Value(true);
        db::Decimal v = value.decimal();
        // Each limit works in one direction only: 80000 for "NUO" is stored as 73049, but for
        // "iki" it passes unchanged, and -300000 for "iki" becomes -292558.
        if (lower(trim(o)) == "nuo" && v > db::Decimal(73049)) v = db::Decimal(73049);
        if (lower(trim(o)) == "iki" && v < db::Decimal(-292558)) v = db::Decimal(-292558);
        for (size_t rec : t->records())
            if (matches(rec)) t->set(rec, "reiksme", v);
    } catch (const dbf::Error& e) {
        s.local_change_failed = true;  // the step stays due, so that a later run writes the setting
        taip(s, e.what());
        return value.is<bool>() ? db::Value() : db::Value(true);
    }
    return db::Value(true);
}

}  // namespace tk
