/*
 * Tests that a conversion of text keys to int kept every row and reference it knows of, using only
 * SELECTs. The caller collects the references, takes a snapshot of keys and referring values while
 * they are still text, and runs the check on the converted database. The link between the two
 * states is the "_old" column beside each converted one: it maps a new number back to the old key,
 * which is compared with the snapshot. Differences come back as lines of text, while a failed
 * query throws. The canonical dump prints a database with old keys in place of new numbers, so the
 * numbering does not affect a comparison.
 */
#include "upgrade/v4x/key_check.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/dbf/dbf.h"

namespace upgrade::keycheck {

namespace {

// The leading control character keeps a real null apart from a column that holds the plain text
// NULL.
const std::string kNull = "\x01NULL";

// Only the first result set is returned, and a statement that gives none yields an empty one. A
// result of zero from execute counts as failure just as a negative one does, and the exception
// carries the statement's text.
db::ResultSet query(db::Connection& c, const std::string& sql, const db::Params& p = {}) {
    std::vector<db::ResultSet> out;
    if (c.execute(sql, p, &out) <= 0) throw std::runtime_error(c.last_error() + "\n" + sql);
    return out.empty() ? db::ResultSet{} : out[0];
}

// Strips blanks only, not tabs or line ends: char(n) columns come back padded with blanks, so 'A1'
// in a char(10) must equal a plain 'A1'.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
// Only A to Z change; bytes of accented letters stay as they are, whatever the code page.
std::string lower_ascii(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return s;
}
// Kinds are compared after this, so ' sp ' and 'SP' name the same line table.
std::string upper_trim(std::string s) {
    s = rtrim(std::move(s));
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return s;
}
// A value as the snapshot keeps it: its text without trailing blanks, or the null mark.
std::string text_of(const db::Value& v) { return v.is_null() ? kNull : rtrim(v.text()); }
// A key as the database's collation compares it: letter case and trailing blanks do not count.
std::string as_key(const std::string& v) { return lower_ascii(v); }
std::string q(const std::string& name) { return db::quote_ident(name); }

// The line tables that a FIFO layer's kind of line names (the kinds the system gives them).
struct KindTable {
    // The kind is written in upper case without blanks, the form upper_trim gives the values
    // compared with it.
    const char *kind, *table;
};
// fif_kur takes the consumers; any other column, here fif_iskur and fif_gime_iskur, takes the
// sources. A kind outside the chosen list names no table, so its reference is expected to be null
// after the conversion.
const std::vector<KindTable>& kinds_of(const std::string& kind_column) {
    static const std::vector<KindTable> consumers = {{"SP", "pardavimai_d"}, {"ST", "pirkimaig_d"}, {"SG", "gamyba_z"}};
    static const std::vector<KindTable> sources = {{"TS", "pirkimai_d"}, {"PS", "pardavimaig_d"}, {"GS", "gamyba_p"}};
    return kind_column == "fif_kur" ? consumers : sources;
}

// Empty for a table that is not converted; row_key_after and the dump rely on this to tell the two
// sorts apart.
std::string key_of(const std::string& table) {
    for (const Parent& p : parents())
        if (p.table == table) return p.key;
    return {};
}

// The column that tells the rows of a table apart: its primary key, or <prefix>_id.
std::string row_key(db::Connection& c, const std::string& table, const std::string& column) {
    db::ResultSet r = query(c,
                            "SELECT k.COLUMN_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS t JOIN "
                            "INFORMATION_SCHEMA.KEY_COLUMN_USAGE k ON k.CONSTRAINT_NAME = t.CONSTRAINT_NAME "
                            "WHERE t.TABLE_NAME = ?t AND t.CONSTRAINT_TYPE = 'PRIMARY KEY'",
                            {{"t", table}});
    // Only a primary key of exactly one column can identify a row here. With none, or a composite
    // one, the name is built from the column's prefix: mokh_parh_id gives mokh_id.
    if (r.size() == 1) return rtrim(r.rows[0][0].text());
    return column.substr(0, column.find('_')) + "_id";
}
// The same column after the conversion: a converted table tells its rows apart by the old keys.
std::string row_key_after(const std::string& table, const std::string& key) {
    // The snapshot filed its rows under the text keys. In a converted table those now stand in the
    // "_old" column, so mokh_id becomes mokh_id_old; the key of an unconverted table is still the
    // same column.
    return key_of(table) == key ? key + "_old" : key;
}

// The key under which the snapshot, the check and the dump file a reference; the parts must be in
// lower case, as references() leaves them.
std::string name_of(const Reference& r) { return r.child + "." + r.column; }

bool has_column(db::Connection& c, const std::string& table, const std::string& column) {
    return !query(c, "SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
                  {{"t", table}, {"c", column}})
                .empty();
}
std::string type_of(db::Connection& c, const std::string& table, const std::string& column) {
    db::ResultSet r = query(c, "SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
                            {{"t", table}, {"c", column}});
    // A missing column gives an empty type, so the check reports it as not int instead of
    // throwing.
    return r.empty() ? std::string() : rtrim(r.rows[0][0].text());
}

// Each converted table's new keys with the old key each stands for.
std::map<std::string, std::map<long long, std::string>> old_of_new(db::Connection& c) {
    std::map<std::string, std::map<long long, std::string>> out;
    for (const Parent& p : parents()) {
        // A table without old keys gets no entry at all, so a caller must know the column exists
        // before it uses at() on the result.
        if (!has_column(c, p.table, p.key + "_old")) continue;
        auto& of = out[p.table];
        for (const db::Row& row : query(c, "SELECT " + q(p.key) + ", " + q(p.key + "_old") + " FROM " + q(p.table)).rows)
            of[row[0].integer()] = text_of(row[1]);
    }
    return out;
}

}  // namespace

// The list of converted tables and their key columns that the rest works from. A table added here
// is also snapshotted, checked for its int key and primary key, and searched for among leftover
// text columns.
const std::vector<Parent>& parents() {
    static const std::vector<Parent> p = {
        {"pirkimaig_d", "pirgd_id"},   {"pirkimaig_h", "pirgh_id"},       {"nurasymai_d", "nurd_id"},
        {"nurasymai_h", "nurh_id"},    {"inventorizacija_d", "invd_id"}, {"inventorizacija_h", "invh_id"},
        {"pirkimai_d", "pird_id"},     {"pirkimai_h", "pirh_id"},         {"pardavimaig_d", "pargd_id"},
        {"pardavimaig_h", "pargh_id"}, {"pardavimai_d", "pard_id"},       {"pardavimai_h", "parh_id"},
        {"servisas_d", "serd_id"},     {"servisas_h", "serh_id"},         {"gamyba_z", "gamz_id"},
        {"gamyba_p", "gamp_id"},       {"gamyba_h", "gamh_id"},           {"perkelimai_h", "perh_id"},
        {"perkelimai_d", "perd_id"},   {"fifas", "fif_id"},               {"bzurnalas", "bz_id"},
        {"pos_d", "posd_id"},          {"pos_h", "posh_id"},              {"mokejimai_d", "mokd_id"},
        {"mokejimai_h", "mokh_id"},
    };
    return p;
}

// Gathers the referring columns from three sources in turn: the foreign keys in the database, the
// shipped table, and the fixed list at the end. Run it before the conversion, as the snapshot
// needs the result.
std::vector<Reference> references(db::Connection& c, const std::filesystem::path& fk_table) {
    std::vector<Reference> out;
    auto add = [&](Reference r) {
        r.child = lower_ascii(rtrim(r.child));
        r.column = lower_ascii(rtrim(r.column));
        r.parent = lower_ascii(rtrim(r.parent));
        // The first entry for a child column wins, so a foreign key found in the database takes
        // precedence over the later sources. Names are put in lower case first, or the same column
        // in two spellings would be listed twice.
        for (Reference& k : out)
            if (k.child == r.child && k.column == r.column) return;
        // A column this database lacks is left out quietly; otherwise the snapshot's SELECT on it
        // would throw.
        if (has_column(c, r.child, r.column)) out.push_back(std::move(r));
    };
    for (const Parent& p : parents()) {
        db::ResultSet fks = query(c,
                                  "SELECT o.name, cl.name FROM sysforeignkeys k JOIN sysobjects o ON o.id = k.fkeyid "
                                  "JOIN syscolumns cl ON cl.id = k.fkeyid AND cl.colid = k.fkey WHERE k.rkeyid = OBJECT_ID(?t)",
                                  {{"t", p.table}});
        for (const db::Row& row : fks.rows) add({row[0].text(), row[1].text(), p.table, {}, true});
    }
    // The shipped table also names references of tables that later steps convert (the orders of
    // 6.92): only those of the tables converted here are checked.
    dbf::Table fk = dbf::Table::open(fk_table);
    for (size_t rec : fk.records()) {
        const std::string parent = lower_ascii(rtrim(fk.get(rec, "name").text()));
        bool converted = false;
        for (const Parent& p : parents()) converted = converted || parent == p.table;
        if (converted)
            add({fk.get(rec, "lentele_v").text(), fk.get(rec, "laukas_v").text(), fk.get(rec, "name").text(), {}, true});
    }
    // The last field demands a foreign key after the conversion, even if the database had none for
    // these columns before.
    add({"mokejimai_h", "mokh_parh_id", "pardavimai_h", {}, true});
    add({"mokejimai_h", "mokh_pargh_id", "pardavimaig_h", {}, true});
    add({"mokejimai_h", "mokh_pirgh_id", "pirkimaig_h", {}, true});
    // No foreign key is demanded of the FIFO references. The three with an empty parent can point
    // into several tables, and the kind column of each row decides which one.
    add({"fifas", "fif_fif_id", "fifas", {}, false});
    add({"fifas", "fif_kur_id", {}, "fif_kur", false});
    add({"fifas", "fif_iskur_id", {}, "fif_iskur", false});
    add({"fifas", "fif_gime_iskur_id", {}, "fif_gime_iskur", false});
    return out;
}

// Must run while the keys are still text. It keeps each table's keys and, for each reference, the
// value and kind by row key; the references travel along so that the check covers the same ones.
Snapshot snapshot(db::Connection& c, std::vector<Reference> refs) {
    Snapshot s;
    s.refs = std::move(refs);
    for (const Parent& p : parents()) {
        auto& keys = s.keys[p.table];
        for (const db::Row& row : query(c, "SELECT " + q(p.key) + " FROM " + q(p.table)).rows) keys.push_back(text_of(row[0]));
    }
    for (const Reference& r : s.refs) {
        std::string key = row_key(c, r.child, r.column);
        std::string sql = "SELECT " + q(key) + ", " + q(r.column);
        if (!r.kind_column.empty()) sql += ", " + q(r.kind_column);
        auto& values = s.values[name_of(r)];
        // Makes the entry even when the child table has no rows.
        if (!r.kind_column.empty()) s.kinds[name_of(r)];
        for (const db::Row& row : query(c, sql + " FROM " + q(r.child)).rows) {
            std::string id = text_of(row[0]);
            values[id] = text_of(row[1]);
            // A null kind is kept as empty text, which matches no line table.
            if (!r.kind_column.empty()) s.kinds[name_of(r)][id] = upper_trim(row[2].is_null() ? "" : row[2].text());
        }
    }
    return s;
}

// Goes through the converted tables first, as the references need the index of old keys built
// there. An empty result means no difference was found.
std::vector<std::string> check(db::Connection& c, const Snapshot& before) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& f) {
        // Stops at 200 lines, so one broken table cannot flood the result; a full list may
        // therefore be incomplete.
        if (faults.size() < 200) faults.push_back(f);
    };
    const auto old_of = old_of_new(c);
    // The old keys of each table, as the collation finds them.
    std::map<std::string, std::map<std::string, std::string>> by_key;
    for (const Parent& p : parents()) {
        const std::string t = p.table;
        if (type_of(c, t, p.key) != "int") fault(t + "." + p.key + " is not int");
        if (!has_column(c, t, p.key + "_old")) {
            fault(t + " keeps no old keys");
            continue;
        }
        // Both sides are sorted and compared whole, so a lost, added, altered or doubled key shows
        // up whatever order the rows were numbered in.
        std::vector<std::string> was = before.keys.at(t), kept;
        for (const auto& [id, old] : old_of.at(t)) kept.push_back(old);
        std::sort(was.begin(), was.end());
        std::sort(kept.begin(), kept.end());
        if (was != kept) fault(t + ": the old keys kept are not the keys it had (" + std::to_string(was.size()) + " keys, " +
                               std::to_string(kept.size()) + " kept)");
        // Looked up by the lower-case form but storing the exact spelling, because the key a new
        // number leads back to is compared letter by letter.
        for (const std::string& k : was) by_key[t][as_key(k)] = k;
        if (query(c, "SELECT 1 FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS t JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE k "
                     "ON k.CONSTRAINT_NAME = t.CONSTRAINT_NAME WHERE t.TABLE_NAME = ?t AND t.CONSTRAINT_TYPE = 'PRIMARY KEY' "
                     "AND k.COLUMN_NAME = ?k",
                  {{"t", t}, {"k", p.key}})
                .empty())
            fault(t + " has no primary key on " + p.key);
    }
    for (const Reference& r : before.refs) {
        const std::string n = name_of(r);
        // A wrong type or missing old values ends the work on this reference, since the row
        // comparison below needs both columns.
        if (type_of(c, r.child, r.column) != "int") {
            fault(n + " is not int");
            continue;
        }
        if (!has_column(c, r.child, r.column + "_old")) {
            fault(n + " keeps no old values");
            continue;
        }
        const std::string key = row_key_after(r.child, row_key(c, r.child, r.column));
        std::string sql = "SELECT " + q(key) + ", " + q(r.column) + ", " + q(r.column + "_old") + " FROM " + q(r.child);
        const auto& was = before.values.at(n);
        size_t rows = 0;
        for (const db::Row& row : query(c, sql).rows) {
            // Rows unknown to the snapshot are counted too, so the total below is the table's real
            // row count.
            ++rows;
            const std::string id = text_of(row[0]);
            auto it = was.find(id);
            if (it == was.end()) {
                fault(n + ": row " + id + " was not there before");
                continue;
            }
            const std::string& value = it->second;
            // The old value must survive unchanged apart from trailing blanks; here a change of
            // letter case is a fault.
            if (text_of(row[2]) != value) fault(n + " row " + id + ": kept '" + text_of(row[2]) + "' for '" + value + "'");
            // The table whose row the value named: the reference's own, or the one its kind names.
            std::string parent = r.parent;
            if (!r.kind_column.empty()) {
                // The kind comes from the snapshot, so a kind altered by the conversion cannot
                // change which table is expected.
                const std::string kind = before.kinds.at(n).at(id);
                parent.clear();
                for (const KindTable& k : kinds_of(r.kind_column))
                    if (kind == k.kind) parent = k.table;
            }
            std::string expected;  // the old key of the row it must name; empty: none
            // With a parent key 'AB1', a value 'ab1' gives the expected key 'AB1', as the database
            // would have joined them. A null, an unknown kind or a value without a matching row
            // leaves it empty.
            if (value != kNull && !parent.empty()) {
                auto found = by_key[parent].find(as_key(value));
                if (found != by_key[parent].end()) expected = found->second;
            }
            // A value that named no row before must have become null; any number there would tie
            // the row to a stranger.
            if (expected.empty()) {
                if (!row[1].is_null())
                    fault(n + " row " + id + ": '" + value + "' named no row but points at " + row[1].text());
                continue;
            }
            if (row[1].is_null()) {
                fault(n + " row " + id + ": '" + value + "' lost its row");
                continue;
            }
            // The new number is turned back into its old key: if 'ab1' became 7, row 7 of the
            // parent must have kept 'AB1'. at() finds its table, because an expected key exists
            // only for parents whose old keys were read.
            auto at = old_of.at(parent).find(row[1].integer());
            if (at == old_of.at(parent).end() || at->second != expected)
                fault(n + " row " + id + ": '" + value + "' points at " + parent + " " + row[1].text() + " (old key '" +
                      (at == old_of.at(parent).end() ? std::string("none") : at->second) + "')");
        }
        // Catches rows that vanished, which the loop over the present rows cannot see.
        if (rows != was.size())
            fault(n + ": " + std::to_string(rows) + " rows, " + std::to_string(was.size()) + " before");
        // Looks for a foreign key on this very column that refers to the parent's key column: u is
        // the referring side, k the key referred to.
        if (r.declared &&
            query(c,
                  "SELECT 1 FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f "
                  "ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE k "
                  "ON k.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME WHERE u.TABLE_NAME = ?t AND u.COLUMN_NAME = ?c "
                  "AND k.TABLE_NAME = ?p AND k.COLUMN_NAME = ?k",
                  {{"t", r.child}, {"c", r.column}, {"p", r.parent}, {"k", key_of(r.parent)}})
                .empty())
            fault(n + " has no foreign key to " + r.parent);
    }
    // No text column is left that names rows of a converted table.
    std::set<std::string> checked;
    for (const Reference& r : before.refs) checked.insert(name_of(r));
    for (const db::Row& row : query(c, "SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE DATA_TYPE IN "
                                       "('char', 'varchar', 'nchar', 'nvarchar')")
                                  .rows) {
        const std::string t = lower_ascii(rtrim(row[0].text())), col = lower_ascii(rtrim(row[1].text()));
        // The "_old" columns are text on purpose and would otherwise all be reported.
        if (col.size() > 4 && col.compare(col.size() - 4, 4, "_old") == 0) continue;
        for (const Parent& p : parents())
            if (col.find("_" + p.key) != std::string::npos) fault(t + "." + col + " still holds text keys of " + p.table);
    }
    return faults;
}

// Builds one list of lines, table by table in name order: columns, indexes, constraints, then
// rows. Two databases converted with different numbering can be compared line by line.
std::vector<std::string> canonical_dump(db::Connection& c, const std::vector<Reference>& refs) {
    std::vector<std::string> out;
    const auto old_of = old_of_new(c);
    std::map<std::string, const Reference*> ref_of;
    // Points into the caller's list, which has to stay alive and unchanged during the call.
    for (const Reference& r : refs) ref_of[name_of(r)] = &r;
    for (const db::Row& t : query(c, "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE' "
                                     "ORDER BY TABLE_NAME")
                                .rows) {
        const std::string table = lower_ascii(rtrim(t[0].text()));
        if (table == "istorija" || table.rfind("db_upgrade_", 0) == 0) continue;
        for (const db::Row& col :
             query(c, "SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE, IS_NULLABLE, "
                      "COLUMN_DEFAULT FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t ORDER BY ORDINAL_POSITION",
                   {{"t", table}})
                 .rows) {
            std::string line = "column " + table;
            for (const db::Value& v : col) line += " " + text_of(v);
            out.push_back(line);
        }
        for (const db::Row& ix : query(c, "SELECT name, indid FROM sysindexes WHERE id = OBJECT_ID(?t) ORDER BY name",
                                       {{"t", table}})
                                     .rows)
            out.push_back("index " + table + " " + lower_ascii(text_of(ix[0])) + (ix[1].integer() == 1 ? " clustered" : ""));
        for (const db::Row& k : query(c, "SELECT name, xtype FROM sysobjects WHERE parent_obj = OBJECT_ID(?t) AND xtype IN "
                                         "('PK', 'F', 'UQ', 'C', 'D') ORDER BY name",
                                      {{"t", table}})
                                    .rows) {
            std::string name = lower_ascii(text_of(k[0]));
            // Defaults named by the server carry a number of their own.
            if (rtrim(k[1].text()) == "D" && name.rfind("df__", 0) == 0) name = "df__*";
            out.push_back("constraint " + table + " " + name + " " + text_of(k[1]));
        }
        db::ResultSet rows = query(c, "SELECT * FROM " + q(table));
        const std::string key = key_of(table);
        const bool converted = !key.empty() && old_of.count(table);
        // Stays -1 for a table without old keys, whose key is then printed like an ordinary cell.
        int key_old = converted ? rows.index(key + "_old") : -1;
        std::vector<std::string> lines;
        for (const db::Row& row : rows.rows) {
            std::string line = "row " + table;
            for (size_t i = 0; i < rows.columns.size(); ++i) {
                // Lower case, because the reference names it is matched with are in lower case
                // too.
                const std::string col = lower_ascii(rows.columns[i].name);
                const db::Value& v = row[i];
                std::string cell;
                if (converted && col == key && key_old >= 0) {
                    // The old key stands in for the generated number, which may differ between
                    // runs.
                    cell = "key:" + text_of(row[size_t(key_old)]);
                } else if (auto it = ref_of.find(table + "." + col); it != ref_of.end() && !v.is_null()) {
                    const Reference& r = *it->second;
                    std::string parent = r.parent;
                    if (!r.kind_column.empty()) {
                        // Unlike the check, this reads the kind from the row itself, as the dump
                        // works without a snapshot.
                        std::string kind = upper_trim(row[size_t(rows.index(r.kind_column))].text());
                        parent.clear();
                        for (const KindTable& k : kinds_of(r.kind_column))
                            if (kind == k.kind) parent = k.table;
                    }
                    auto p = old_of.find(parent);
                    // The iterator stays empty when the parent has no old keys; the next test asks
                    // about p first, so it is never compared or followed in that case.
                    auto at = p == old_of.end() ? std::map<long long, std::string>::const_iterator()
                                                : p->second.find(v.integer());
                    // A 7 that stands for old key 'A1' prints as ref:A1. Without a known old key
                    // the raw value follows ref?, which keeps a dangling reference visible.
                    cell = p != old_of.end() && at != p->second.end() ? "ref:" + at->second : "ref?" + text_of(v);
                } else {
                    cell = text_of(v);
                    // Times of this run's own writes (a template's entry, a right's grant).
                    if (v.is<db::DateTime>() && v.as<db::DateTime>().date.year >= 2020) cell = "(this run)";
                }
                line += "|" + cell;
            }
            lines.push_back(line);
        }
        // The SELECT has no order of its own, so sorting the finished lines makes the result
        // independent of how the server returns the rows.
        std::sort(lines.begin(), lines.end());
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

}  // namespace upgrade::keycheck
