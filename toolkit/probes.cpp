/*
 * Answers questions about tables, columns, indexes and constraints from SQL Server's catalogue,
 * plus one about a local table's fields. A catalogue probe binds its names, runs one SELECT into
 * the cursor `kCursor`, reads the first row and closes the cursor again. Most of them do this
 * through `ask`; `lauko_plotis` and `forenkey` repeat the same steps because they need two columns
 * of that row. `laukas_fox` sends no catalogue query: it moves the session's current cursor to the
 * local table and back.
 */
#include "toolkit/probes.h"

#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// Shared by the catalogue probes, so each must close it before it returns; that includes the path
// after a failed query.
constexpr std::string_view kCursor = "c_probe";

// Runs a probe's catalogue query; gives the first row's value of `column` (null when the query
// failed or found no row) and whether a row was found, and closes the result set.
struct Answer {
    bool found = false;
    db::Value value;
};

Answer ask(Session& s, std::string_view sql, const db::Params& params, std::string_view column = {}) {
    Answer a;
    // `exec` gives true on failure, so the negated call is the success branch.
    if (!exec(s, sql, params, kCursor)) {
        if (const db::ResultSet* r = s.rows(kCursor); r && !r->empty()) {
            a.found = true;
            // Probes that ask merely whether something exists pass no column, and `value` then
            // stays null.
            if (!column.empty()) a.value = r->at(0, column);
        }
    }
    // `r` points into the cursor, so the value has to be taken before this closes it.
    use0(s, kCursor);
    return a;
}

// The keys must match the markers ?t and ?c; a statement with other markers builds its own list.
db::Params table_column(std::string_view table, std::string_view column) {
    return {{"t", std::string(table)}, {"c", std::string(column)}};
}

// Shared by the type, width and scale probes, which differ in the column they read from the row.
constexpr std::string_view kColumnRow =
    "SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
    "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c";

}  // namespace

bool lentele(Session& s, std::string_view table) {
    return ask(s,
               "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES "
               "WHERE TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME = ?t",
               {{"t", std::string(table)}})
        .found;
}

bool laukas(Session& s, std::string_view table, std::string_view column) {
    return ask(s,
               "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
               table_column(table, column))
        .found;
}

std::string lauko_tipas(Session& s, std::string_view table, std::string_view column) {
    Answer a = ask(s, kColumnRow, table_column(table, column), "DATA_TYPE");
    return a.found ? std::string(rtrim(a.value.text())) : std::string();
}

// The type decides which width counts, so both are read from one row: numeric(12,3) gives its
// precision 12 and char(12) gives 12, while varchar(40) takes neither branch, leaves `width` null
// and gives 0.
long long lauko_plotis(Session& s, std::string_view table, std::string_view column) {
    std::string type;
    db::Value width;
    if (!exec(s, kColumnRow, table_column(table, column), kCursor)) {
        if (const db::ResultSet* r = s.rows(kCursor); r && !r->empty()) {
            type = std::string(rtrim(r->at(0, "DATA_TYPE").text()));
            if (type == "numeric")
                width = r->at(0, "NUMERIC_PRECISION");
            else if (type == "char")
                width = r->at(0, "CHARACTER_MAXIMUM_LENGTH");
        }
    }
    use0(s, kCursor);
    return width.is_null() ? 0 : width.integer();
}

// `found` separates two cases that both leave `value` null: no such column gives 0, a column
// without a character length gives null. Unlike in `lauko_plotis`, varchar(40) gives 40 here.
db::Value plotis_c(Session& s, std::string_view table, std::string_view column) {
    Answer a = ask(s, kColumnRow, table_column(table, column), "CHARACTER_MAXIMUM_LENGTH");
    if (!a.found) return int64_t(0);
    return a.value.is_null() ? db::Value() : db::Value(a.value.integer());
}

// numeric(12,3) gives 3. An int column has scale 0, the same answer as a missing column, so a
// caller that must tell them apart needs `laukas` as well.
db::Value plotis_n2(Session& s, std::string_view table, std::string_view column) {
    Answer a = ask(s, kColumnRow, table_column(table, column), "NUMERIC_SCALE");
    if (!a.found) return int64_t(0);
    return a.value.is_null() ? db::Value() : db::Value(a.value.integer());
}

bool indeksas(Session& s, std::string_view table, std::string_view index, IndexKind kind) {
    // The table's id by OBJECT_ID: the same object as the sysobjects row of that name, found
    // without reading the whole object catalogue.
    std::string sql = "SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name = ?i";
    // In sysindexes the clustered index of a table has indid 1 and nonclustered ones have higher
    // numbers; `IndexKind::Any` adds neither condition.
    if (kind == IndexKind::Clustered) sql += " AND i.indid = 1";
    if (kind == IndexKind::NonClustered) sql += " AND i.indid > 1";
    return ask(s, sql, {{"t", std::string(trim(table))}, {"i", std::string(trim(index))}}).found;
}

// OBJECT_ID gives NULL for an unknown name, and a comparison with NULL matches no row, so a
// misspelled table or constraint answers false. The parent_obj condition rejects a key that
// belongs to another table.
bool indeksaspk(Session& s, std::string_view table, std::string_view constraint) {
    // The names are bound like every other probe's rather than written into the statement text.
    return ask(s,
               "SELECT name FROM sysobjects WHERE id = OBJECT_ID(?k) AND xtype = 'PK' "
               "AND parent_obj = OBJECT_ID(?t)",
               {{"k", std::string(trim(constraint))}, {"t", std::string(trim(table))}})
        .found;
}

// The name is bound as given, without the trimming that `indeksaspk` does.
bool pk(Session& s, std::string_view constraint) {
    return ask(s, "SELECT name FROM sysobjects WHERE xtype = 'PK' AND name = ?k", {{"k", std::string(constraint)}})
        .found;
}

// The joins go from the column to its foreign key, on to the unique constraint that key refers to,
// and from there to the referenced column: tk_b.b_a_id leads through FK_tk_b_tk_a_b_a_id and
// pk_tk_a to tk_a.a_id.
bool forenkey(Session& s, std::string_view table, std::string_view column, std::string_view ref_table,
              std::string_view ref_column) {
    bool answer = false;
    if (!exec(s,
              "SELECT r.TABLE_NAME, r.COLUMN_NAME "
              "FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE u "
              "JOIN INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS f ON f.CONSTRAINT_NAME = u.CONSTRAINT_NAME "
              "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE r ON r.CONSTRAINT_NAME = f.UNIQUE_CONSTRAINT_NAME "
              "WHERE u.TABLE_NAME = ?t AND u.COLUMN_NAME = ?c",
              table_column(table, column), kCursor)) {
        // Only the first row counts, compared exactly: a second foreign key on the column is not
        // looked at.
        if (const db::ResultSet* r = s.rows(kCursor); r && !r->empty())
            answer = exact_equal(r->at(0, "TABLE_NAME").text(), ref_table) &&
                     exact_equal(r->at(0, "COLUMN_NAME").text(), ref_column);
    }
    use0(s, kCursor);
    return answer;
}

bool forenkey1(Session& s, std::string_view constraint) {
    return ask(s,
               "SELECT CONSTRAINT_NAME FROM INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE CONSTRAINT_NAME = ?k",
               {{"k", std::string(constraint)}})
        .found;
}

// There is no condition on xtype, so the kind of object does not matter. Index names are kept in
// sysindexes and are not found here.
bool fk(Session& s, std::string_view name) {
    return ask(s, "SELECT name FROM sysobjects WHERE name = ?n", {{"n", std::string(name)}}).found;
}

// cdefault holds the object id of the column's default, or 0 when there is none; no object matches
// 0, so the answer is then empty.
std::string df(Session& s, std::string_view table, std::string_view column) {
    Answer a = ask(s,
                   "SELECT d.name FROM sysobjects d WHERE d.xtype = 'D' AND d.id = "
                   "(SELECT c.cdefault FROM syscolumns c WHERE c.id = OBJECT_ID(?t) AND c.name = ?c)",
                   table_column(table, column), "name");
    return a.found ? std::string(rtrim(a.value.text())) : std::string();
}

// No condition limits the kind of constraint, and the first row is taken as the server returns it.
std::string fk1(Session& s, std::string_view table, std::string_view column) {
    // A constraint's parent is the table it is on: saying so lets the object catalogue be read
    // for that table's objects only.
    Answer a = ask(s,
                   "SELECT o.name FROM sysconstraints k "
                   "JOIN sysobjects o ON o.id = k.constid AND o.parent_obj = k.id "
                   "JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid "
                   "WHERE k.id = OBJECT_ID(?t) AND c.name = ?c",
                   table_column(table, column), "name");
    return a.found ? std::string(rtrim(a.value.text())) : std::string();
}

bool laukas_fox(Session& s, std::string_view local_table, std::string_view field) {
    // `use1` changes the current cursor, so the name is copied first for the `select` at the end.
    std::string remembered = s.current();
    use1(s, local_table);
    bool found = false;
    std::string wanted = lower(field);
    const Cursor* c = s.cursor(s.current());
    if (const dbf::Table* t = c->table()) {
        // Both sides are lowered, so "USER_PAV" finds the field user_pav.
        for (const dbf::Field& f : t->fields()) found = found || lower(f.name) == wanted;
    } else if (const db::ResultSet* r = c->rows()) {
        // A result set open under the name stands for the table, as `use1` took it.
        for (const db::Column& col : r->columns) found = found || lower(col.name) == wanted;
    }
    s.select(remembered);
    // Set whatever the value was before; the earlier setting is not put back.
    s.env.exact = true;
    return found;
}

}  // namespace tk
