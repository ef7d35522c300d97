// DDL: types and collations, CREATE TABLE/VIEW/INDEX, ALTER TABLE/VIEW/LOGIN and DROP; what
// PostgreSQL does not keep of it goes to the compat procedures and metadata.
#include "platform/standin/translate_internal.h"

#include <cstdlib>

namespace standin::translation {

// Reads a type and leaves i behind it, at the column's or variable's next clause. For decimal(10,
// 2) NOT NULL the name is "decimal", the arguments are "10" and "2", and i stands at NOT.
TypeSpec Translator::type_at(size_t& i, size_t e) {
    if (is_dbo(i)) i += 2;
    if (i >= e || !name_token(i)) unsupported("a type expected at " + word_at(i));
    TypeSpec ts;
    ts.name = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
    ++i;
    // Two-word names are joined with one blank, the spelling that pg_type() and declared_type()
    // compare with.
    if ((ts.name == "double" && kw(i, "precision")) || (ts.name == "char" && kw(i, "varying")) ||
        (ts.name == "national" && (kw(i, "char") || kw(i, "character")))) {
        ts.name += " " + lower(t_[i].text);
        ++i;
    }
    if (op(i, "(")) {
        size_t c = pair_[i];
        for (auto [ab, ae] : split_commas(i + 1, c)) {
            // An argument is a single token, such as a number or MAX; an expression is refused.
            if (ae != ab + 1) unsupported("type arguments of " + ts.name);
            ts.args.push_back(lower(t_[ab].text));
        }
        i = c + 1;
    }
    return ts;
}

// PostgreSQL type for a T-SQL one; *text says whether it is a character type (gets a collation).
std::string Translator::pg_type(const TypeSpec& ts, bool* text) {
    // A missing argument takes T-SQL's default for a declaration: decimal becomes numeric(18,0),
    // and varchar becomes varchar(1), where PostgreSQL's bare varchar would have no limit.
    auto arg = [&](size_t k, const char* dflt) { return k < ts.args.size() ? ts.args[k] : std::string(dflt); };
    auto len = [&](const char* pg, const char* dflt) {
        std::string a = arg(0, dflt);
        // MAX gives the bare PostgreSQL name: varchar(max) becomes varchar, which has no length
        // limit.
        if (a == "max") return std::string(pg);
        return std::string(pg) + "(" + a + ")";
    };
    bool t = false;
    std::string r;
    const std::string& n = ts.name;
    if (n == "char" || n == "character" || n == "nchar" || n == "national char" || n == "national character") {
        r = len("char", "1");
        t = true;
    } else if (n == "varchar" || n == "nvarchar" || n == "char varying") {
        r = len("varchar", "1");
        t = true;
    } else if (n == "sysname") {
        // sysname takes no length argument; its length is fixed at 128.
        r = "varchar(128)";
        t = true;
    } else if (n == "text") {
        r = "compat.sqltext";
        t = true;
    } else if (n == "ntext") {
        r = "compat.ntext";
        t = true;
    } else if (n == "int" || n == "integer") r = "integer";
    else if (n == "smallint") r = "smallint";
    else if (n == "bigint") r = "bigint";
    else if (n == "tinyint") r = "compat.tinyint";
    else if (n == "bit") r = "compat.bit";
    else if (n == "numeric" || n == "decimal" || n == "dec") r = "numeric(" + arg(0, "18") + "," + arg(1, "0") + ")";
    else if (n == "money") r = "compat.money";
    else if (n == "smallmoney") r = "compat.smallmoney";
    else if (n == "float") r = (!ts.args.empty() && std::atoi(ts.args[0].c_str()) <= 24) ? "real" : "double precision";
    else if (n == "double precision") r = "double precision";
    else if (n == "real") r = "real";
    else if (n == "datetime") r = "compat.datetime";
    else if (n == "smalldatetime") r = "compat.smalldatetime";
    else if (n == "datetime2") r = "timestamp(" + arg(0, "6") + ")";
    else if (n == "date") r = "date";
    else if (n == "time") r = "time";
    else if (n == "image") r = "compat.image";
    else if (n == "varbinary" || n == "binary") r = "bytea";
    else if (n == "uniqueidentifier") r = "uuid";
    else unsupported("type " + n);
    // declare() passes no pointer, since a variable gets no collation; coldef() and ALTER COLUMN
    // need the answer.
    if (text) *text = t;
    return r;
}

// The names come back quoted, and the compat ones with their schema, because PostgreSQL would fold
// unquoted capitals to lower case. i is not moved: callers step over COLLATE and the name
// themselves.
std::string Translator::collation(size_t i) {
    if (i >= t_.size() || !name_token(i)) unsupported("collation name expected");
    std::string c = lower(t_[i].kind == Tok::QIdent ? t_[i].value() : std::string(t_[i].text));
    if (c == "lithuanian_ci_as") return "compat.\"Lithuanian_CI_AS\"";
    if (c == "cyrillic_general_ci_as") return "compat.\"Cyrillic_General_CI_AS\"";
    // The same collation that coldef() and ALTER COLUMN give to a character column without
    // COLLATE.
    if (c == "database_default") return "compat.\"Lithuanian_CI_AS\"";
    // The binary collations of the database's code page: letters compare by their codes, so case
    // counts; trailing blanks are still no difference, as on the server (the compat operators of
    // varchar and char leave them out under any collation).
    if (c == "lithuanian_bin" || c == "lithuanian_bin2") return "\"C\"";
    unsupported("collation " + std::string(t_[i].text));
}

void Translator::create(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    bool or_replace = false;
    if (kw(i, "or") && (kw(i + 1, "alter") || kw(i + 1, "replace"))) { or_replace = true; i += 2; }
    if (kw(i, "table")) return create_table(i + 1, e, out);
    if (kw(i, "view")) return create_view(i + 1, e, out, or_replace);
    // The words of CREATE INDEX are read with x, so that i still points at the first word of the
    // object for the checks and error texts below.
    size_t x = i;
    bool unique = false, clustered = false;
    // T-SQL has UNIQUE before CLUSTERED or NONCLUSTERED, so one pass in this order is enough.
    if (kw(x, "unique")) { unique = true; ++x; }
    if (kw(x, "clustered")) { clustered = true; ++x; }
    else if (kw(x, "nonclustered")) ++x;
    if (kw(x, "index")) return create_index(x + 1, e, out, unique, clustered);
    if (is_tsql_routine(i)) unsupported("CREATE " + lower(t_[i].text) + " in T-SQL form (the stand-in takes these in PL/pgSQL)");
    unsupported("CREATE " + word_at(i));
}

// Serves CREATE VIEW, CREATE OR ALTER VIEW and ALTER VIEW; the last two come with or_replace set.
void Translator::create_view(size_t i, size_t e, std::vector<Statement>& out, bool or_replace) {
    std::string name = object_name(i, e);
    // object_name() has moved i past the name, so the token before i is its last part: Foo of
    // dbo.Foo, in the spelling of the statement.
    note_name('t', t_[i - 1]);
    names_on_ = name;
    Out o;
    o.put(or_replace ? "CREATE OR REPLACE VIEW" : "CREATE VIEW");
    o.put(emit_name(name));
    if (op(i, "(")) {
        size_t c = pair_[i];
        o.put("(");
        bool first = true;
        for (auto [cb, ce] : split_commas(i + 1, c)) {
            if (!first) o.put(",");
            first = false;
            // The new name of a column goes into the SQL in its stored form, while the token
            // itself is noted for the catalogue.
            o.put(emit_name(stored(t_[cb])));
            note_name('c', t_[cb]);
            (void)ce;
        }
        o.put(")");
        i = c + 1;
    }
    if (kw(i, "with")) unsupported("view options WITH " + word_at(i + 1));
    if (!kw(i, "as")) unsupported("CREATE VIEW without AS");
    o.put("AS");
    // All that follows AS, to the end of the statement, is the query.
    expr(i + 1, e, o);
    // names_comment() takes no arguments and works from what has been noted so far, so it has to
    // come after the note_name() calls above.
    o.sql += names_comment();
    push(out, o);
    note_longs(out);
}

// Steps over storage clauses, in whatever order and number they come, and returns the index of the
// first token that is none of them. With no such clause i comes back unchanged. Callers check what
// remains, so an unknown clause is still refused.
size_t Translator::skip_storage(size_t i, size_t e) const {
    for (;;) {
        if (kw(i, "with") && op(i + 1, "(")) { i = pair_[i + 1] + 1; continue; }
        // WITH FILLFACTOR = 90 without parentheses is four tokens.
        if (kw(i, "with") && kw(i + 1, "fillfactor")) { i += 4; continue; }
        if ((kw(i, "on") || kw(i, "textimage_on")) && i + 1 < e && name_token(i + 1)) { i += 2; continue; }
        return i;
    }
}

// Gives the parenthesized list of stored names without directions, and on request the names and
// directions apart. For A, B DESC the text names both columns and desc receives false, true.
// PostgreSQL takes no direction in the column list of a constraint, so constraints use the text
// and create_index() the two vectors.
std::string Translator::column_list(size_t b, size_t e, std::vector<std::string>* names, std::vector<bool>* desc) {
    std::string r = "(";
    bool first = true;
    for (auto [cb, ce] : split_commas(b, e)) {
        if (!name_token(cb)) unsupported("column list");
        std::string n = stored(t_[cb]);
        bool d = kw(cb + 1, "desc");
        // After the name there may be one word, ASC or DESC, and nothing else.
        if (ce > cb + 1 && !(ce == cb + 2 && (kw(cb + 1, "asc") || d))) unsupported("column list");
        if (!first) r += ", ";
        first = false;
        r += emit_name(n);
        if (names) names->push_back(n);
        if (desc) desc->push_back(d);
    }
    return r + ")";
}

// A table constraint at [i, e) (after an optional CONSTRAINT name): its PostgreSQL text.
void Translator::table_constraint(size_t i, size_t e, const std::string& name, bool nocheck, Out& o,
                                  std::vector<Note>& notes, const std::string& table) {
    if (!name.empty()) {
        o.put("CONSTRAINT " + emit_name(name));
        // Callers that read CONSTRAINT name pass i just behind it, so the keyword is two tokens
        // back and the name one. The check makes sure of this before the token is noted.
        if (i >= 2 && kw(i - 2, "constraint")) note_name('k', t_[i - 1]);
    }
    if (kw(i, "primary") && kw(i + 1, "key")) {
        i += 2;
        // In SQL Server a primary key is clustered unless it says otherwise, and a UNIQUE
        // constraint is not. A Note is made only for a departure from that: a NONCLUSTERED primary
        // key here, a CLUSTERED UNIQUE below.
        bool clustered = true;
        if (kw(i, "clustered")) ++i;
        else if (kw(i, "nonclustered")) { clustered = false; ++i; }
        if (!op(i, "(")) unsupported("PRIMARY KEY without columns");
        o.put("PRIMARY KEY " + column_list(i + 1, pair_[i]));
        i = skip_storage(pair_[i] + 1, e);
        // PostgreSQL names the index of an unnamed primary key after the table, so for orders the
        // note goes to orders_pkey.
        if (!clustered) notes.push_back({name.empty() ? table + "_pkey" : name, false, {}});
    } else if (kw(i, "unique")) {
        ++i;
        bool clustered = false;
        if (kw(i, "clustered")) { clustered = true; ++i; }
        else if (kw(i, "nonclustered")) ++i;
        if (!op(i, "(")) unsupported("UNIQUE without columns");
        std::vector<std::string> cols;
        o.put("UNIQUE " + column_list(i + 1, pair_[i], &cols));
        i = skip_storage(pair_[i] + 1, e);
        // Without a name the index is found by its columns, so they are passed along; with a name
        // the list stays empty.
        if (clustered) notes.push_back({name, true, name.empty() ? cols : std::vector<std::string>{}});
    } else if (kw(i, "foreign") && kw(i + 1, "key")) {
        i += 2;
        if (!op(i, "(")) unsupported("FOREIGN KEY without columns");
        o.put("FOREIGN KEY " + column_list(i + 1, pair_[i]));
        i = pair_[i] + 1;
        i = references(i, e, o);
        // WITH NOCHECK leaves the existing rows unchecked, and so does NOT VALID; rows written
        // later are checked in both. PostgreSQL allows it for foreign keys and checks, not for
        // primary keys or UNIQUE.
        if (nocheck) o.put("NOT VALID");
    } else if (kw(i, "check")) {
        ++i;
        // NOT FOR REPLICATION is dropped, here and in references().
        if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
        if (!op(i, "(")) unsupported("CHECK without condition");
        o.put("CHECK (");
        expr(i + 1, pair_[i], o);
        o.put(")");
        i = pair_[i] + 1;
        if (nocheck) o.put("NOT VALID");
    } else {
        unsupported("constraint " + word_at(i));
    }
    // The branches leave i behind what they understood, so a leftover token is a clause that would
    // otherwise be lost silently.
    if (i < e) unsupported("constraint clause " + word_at(i));
}

// Writes the REFERENCES clause for table and column constraints alike and returns the index behind
// it; the caller refuses what is left over.
size_t Translator::references(size_t i, size_t e, Out& o) {
    if (!kw(i, "references")) unsupported("FOREIGN KEY without REFERENCES");
    ++i;
    o.put("REFERENCES " + emit_name(object_name(i, e)));
    // The column list is optional: without it both servers refer to the primary key of the other
    // table.
    if (op(i, "(")) {
        o.put(column_list(i + 1, pair_[i]));
        i = pair_[i] + 1;
    }
    // ON DELETE and ON UPDATE may come in either order, so they are read in a loop and written in
    // the order found.
    while (kw(i, "on") && (kw(i + 1, "delete") || kw(i + 1, "update"))) {
        std::string what = kw(i + 1, "delete") ? "ON DELETE" : "ON UPDATE";
        i += 2;
        if (kw(i, "cascade")) { what += " CASCADE"; ++i; }
        else if (kw(i, "no") && kw(i + 1, "action")) { what += " NO ACTION"; i += 2; }
        else if (kw(i, "set") && (kw(i + 1, "null") || kw(i + 1, "default"))) { what += " SET " + lower(t_[i + 1].text); i += 2; }
        else unsupported("referential action " + word_at(i));
        o.put(what);
    }
    if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
    return i;
}

// These words end the expression of a DEFAULT, which has no closing mark of its own: of DEFAULT 0
// NOT NULL the expression is 0.
bool Translator::coldef_word(size_t i) const {
    static constexpr std::string_view k[] = {"not", "null", "constraint", "primary", "unique", "references",
                                             "check", "collate", "identity", "default", "with", "rowguidcol"};
    for (auto w : k)
        if (kw(i, w)) return true;
    return false;
}

// Reads the clauses of a column in any order. The default and the constraints are kept as token
// ranges and translated later, because create_table() and alter_table() put the default in
// different places.
Translator::ColDef Translator::coldef(size_t i, size_t e) {
    ColDef c;
    if (!name_token(i)) unsupported("column definition at " + word_at(i));
    c.name_tok = i;
    c.name = stored(t_[i++]);
    TypeSpec ts = type_at(i, e);
    c.type = pg_type(ts, &c.text);
    c.declared = declared_type(ts);
    // A CONSTRAINT name waits here for the clause it belongs to. The DEFAULT or constraint that
    // follows takes it and clears it, so that a later unnamed clause does not get it too.
    std::string pending;
    size_t pending_tok = npos;
    while (i < e) {
        if (kw(i, "collate")) { c.coll = collation(i + 1); i += 2; }
        else if (kw(i, "identity")) {
            c.identity = true;
            ++i;
            if (op(i, "(")) {
                auto a = split_commas(i + 1, pair_[i]);
                if (a.size() != 2) unsupported("IDENTITY arguments");
                c.seed = std::string(t_[a[0].first].text);
                c.inc = std::string(t_[a[1].first].text);
                i = pair_[i] + 1;
            }
        } else if (kw(i, "not") && kw(i + 1, "null")) { c.null = 1; i += 2; }
        else if (kw(i, "null")) { c.null = 0; ++i; }
        else if (kw(i, "not") && kw(i + 1, "for") && kw(i + 2, "replication")) i += 3;
        else if (kw(i, "rowguidcol")) ++i;
        else if (kw(i, "with") && kw(i + 1, "values")) { c.with_values = true; i += 2; }
        else if (kw(i, "constraint")) {
            if (!name_token(i + 1)) unsupported("constraint name");
            pending_tok = i + 1;
            pending = stored(t_[i + 1]);
            i += 2;
        } else if (kw(i, "default")) {
            c.def_b = ++i;
            while (i < e && !coldef_word(i)) {
                // Words inside parentheses do not end the expression: the NULL in DEFAULT
                // (ISNULL(NULL, 0)) is passed over.
                if (op(i, "(")) i = pair_[i];
                ++i;
            }
            c.def_e = i;
            // PostgreSQL has no names for defaults, so this one is kept as written for
            // note_column() and does not become part of the column's text.
            c.def_name = pending_tok == npos ? "" : written(t_[pending_tok]);
            pending.clear();
            pending_tok = npos;
        } else if (kw(i, "primary") || kw(i, "unique") || kw(i, "references") || kw(i, "check")) {
            size_t s = i;
            ++i;
            // The clause runs up to the next one. NOT ends it only before NULL, because NOT FOR
            // REPLICATION still belongs to a CHECK or REFERENCES; column_text() reads the range
            // and refuses what it does not know.
            while (i < e && !(kw(i, "not") && kw(i + 1, "null")) && !kw(i, "null") && !kw(i, "constraint") &&
                   !kw(i, "default") && !kw(i, "primary") && !kw(i, "unique") && !kw(i, "references") &&
                   !kw(i, "check") && !kw(i, "collate")) {
                // Jumps over the condition, so that CHECK (a IS NOT NULL) is not cut at its NOT.
                if (op(i, "(")) i = pair_[i];
                ++i;
            }
            c.cons.push_back({pending, pending_tok, {s, i}});
            pending.clear();
            pending_tok = npos;
        } else {
            unsupported("column clause " + word_at(i));
        }
    }
    if (c.text && c.coll.empty()) c.coll = "compat.\"Lithuanian_CI_AS\"";
    return c;
}

// Column definition text without its default.
void Translator::column_text(const ColDef& c, Out& o, std::vector<Note>& notes, const std::string& table) {
    // The type in c may have been replaced by alter_table() before this call, so the text follows
    // c and not the tokens.
    o.put(emit_name(c.name));
    o.put(c.type);
    if (!c.coll.empty()) o.put("COLLATE " + c.coll);
    // BY DEFAULT, not ALWAYS, lets an INSERT give its own identity values. IDENTITY(100, 5)
    // becomes START WITH 100 INCREMENT BY 5.
    if (c.identity) o.put("GENERATED BY DEFAULT AS IDENTITY (START WITH " + c.seed + " INCREMENT BY " + c.inc + ")");
    // c.null is 1 for NOT NULL and 0 for NULL; with neither written, nothing is put. NULL is also
    // left out for an identity column, which PostgreSQL makes NOT NULL itself: the two together
    // are an error there.
    if (c.null == 1) o.put("NOT NULL");
    else if (c.null == 0 && !c.identity) o.put("NULL");
    // Turns the ranges kept by coldef() into PostgreSQL text. The rules for clustered and
    // nonclustered are those of table_constraint(), but the column is known, so an unnamed UNIQUE
    // is noted by this one name.
    for (auto& k : c.cons) {
        const std::string& n = k.name;
        const auto& r = k.range;
        size_t i = r.first;
        if (!n.empty()) o.put("CONSTRAINT " + emit_name(n));
        if (k.name_tok != npos) note_name('k', t_[k.name_tok]);
        if (kw(i, "primary")) {
            o.put("PRIMARY KEY");
            i += 2;
            if (kw(i, "nonclustered")) { notes.push_back({n.empty() ? table + "_pkey" : n, false, {}}); ++i; }
            else if (kw(i, "clustered")) ++i;
            i = skip_storage(i, r.second);
        } else if (kw(i, "unique")) {
            o.put("UNIQUE");
            ++i;
            if (kw(i, "clustered")) { notes.push_back({n, true, n.empty() ? std::vector{c.name} : std::vector<std::string>{}}); ++i; }
            else if (kw(i, "nonclustered")) ++i;
            i = skip_storage(i, r.second);
        } else if (kw(i, "references")) {
            i = references(i, r.second, o);
        } else {
            o.put("CHECK (");
            // i stands at CHECK here, so the parenthesis must be the next token.
            if (!op(i + 1, "(")) unsupported("CHECK without condition");
            expr(i + 2, pair_[i + 1], o);
            o.put(")");
            i = pair_[i + 1] + 1;
        }
        if (i < r.second) unsupported("column constraint clause " + word_at(i));
    }
}

// What the catalogue keeps of a column the statement defines: its name as written, the name of its
// default and the type it was declared with, where PostgreSQL does not keep them.
void Translator::note_column(const ColDef& c) {
    note_name('c', t_[c.name_tok]);
    // A default without a name has nothing to keep, and def_b equal to def_e means there is no
    // default.
    if (c.def_b < c.def_e && !c.def_name.empty()) note_column_item('d', c.name, c.def_name);
    if (!c.declared.empty()) note_column_item('y', c.name, c.declared);
}

// The catalogue shows these types under their own names, which PostgreSQL's types do not keep.
std::string Translator::declared_type(const TypeSpec& ts) {
    // Only types that pg_type() merges with another are named: decimal becomes numeric like
    // numeric itself, and nvarchar becomes varchar like varchar. Empty means that the PostgreSQL
    // type is enough.
    const std::string& n = ts.name;
    if (n == "decimal" || n == "dec") return "decimal";
    if (n == "nchar" || n == "national char" || n == "national character") return "nchar";
    if (n == "nvarchar" || n == "sysname") return "nvarchar";
    return "";
}
Statement Translator::note_default(const std::string& table, const std::string& col, const std::string& name,
                                   bool check_free) {
    // An unnamed default is passed as SQL NULL, not as an empty text. check_free adds a fourth
    // argument, true.
    Statement s;
    s.sql = "CALL compat.note_default(" + literal(table) + ", " + literal(col) + ", " +
            (name.empty() ? std::string("NULL") : literal(name)) + (check_free ? ", true)" : ")");
    return s;
}

// An empty index name becomes NULL, and the columns are added only when there are some: an unnamed
// UNIQUE CLUSTERED on a gives NULL, true and an array holding a; a named one ends after true.
Statement Translator::note_index(const std::string& table, const Note& n) {
    Statement s;
    std::string cols;
    for (const std::string& c : n.cols) cols += (cols.empty() ? "" : ", ") + literal(c);
    s.sql = "CALL compat.note_index(" + literal(table) + ", " + (n.index.empty() ? "NULL" : literal(n.index)) + ", " +
            (n.clustered ? "true" : "false") + (cols.empty() ? ")" : ", ARRAY[" + cols + "])");
    return s;
}

std::string Translator::constraint_name(size_t i) {
    if (!name_token(i)) unsupported("constraint name");
    return stored(t_[i]);
}

// Tells a constraint from a column definition in the lists of CREATE TABLE and ALTER TABLE ADD.
// PRIMARY and FOREIGN count only with KEY behind them.
bool Translator::constraint_start(size_t i) const {
    return kw(i, "constraint") || (kw(i, "primary") && kw(i + 1, "key")) || kw(i, "unique") ||
           (kw(i, "foreign") && kw(i + 1, "key")) || kw(i, "check") || kw(i, "default");
}

// Makes one CREATE TABLE of all columns and constraints. What PostgreSQL's text cannot say, such
// as which index is clustered, follows as separate calls.
void Translator::create_table(size_t i, size_t e, std::vector<Statement>& out) {
    std::string name = object_name(i, e);
    if (!op(i, "(")) unsupported("CREATE TABLE without columns");
    bool temp = name[0] == '#';
    note_name('t', t_[i - 1]);
    names_on_ = name;
    size_t c = pair_[i];
    std::vector<Note> notes;
    Out o;
    o.put(name[0] == '#' ? "CREATE TEMP TABLE" : "CREATE TABLE");
    o.put(emit_name(name));
    o.put("(");
    bool first = true;
    for (auto [eb, ee] : split_commas(i + 1, c)) {
        if (!first) o.put(",");
        first = false;
        if (constraint_start(eb)) {
            std::string cn;
            // eb moves to the word that tells the constraint's kind; table_constraint() looks back
            // from there for the name.
            if (kw(eb, "constraint")) { cn = constraint_name(eb + 1); eb += 2; }
            // No nocheck here: a new table has no rows to leave unchecked, and PostgreSQL takes
            // NOT VALID only in ALTER TABLE.
            table_constraint(eb, ee, cn, false, o, notes, name);
            continue;
        }
        ColDef cd = coldef(eb, ee);
        column_text(cd, o, notes, name);
        note_column(cd);
        // The default can stand right in the definition, as there are no existing rows whose value
        // it could change; compare alter_table().
        if (cd.def_b < cd.def_e) {
            o.put("DEFAULT");
            expr(cd.def_b, cd.def_e, o);
        }
    }
    o.put(")");
    // Half of each page is left free: the steps update whole tables again and again, mostly columns
    // that no index holds, and a row whose new version fits on its own page is written without a
    // new entry in every index of the table (a table of two dozen indexes updates several times
    // faster).
    if (!temp) o.put("WITH (fillfactor = 50)");
    size_t x = skip_storage(c + 1, e);
    if (x < e) unsupported("CREATE TABLE clause " + word_at(x));
    // A temporary table is no object of the catalogue.
    if (!temp) o.sql += names_comment();
    push(out, o);
    // After the CREATE TABLE, because the indexes these calls refer to are made by it.
    for (auto& n : notes) out.push_back(note_index(name, n));
    note_longs(out);
}

// The index is made by a compat procedure, which gets as arguments what CREATE INDEX in PostgreSQL
// has no place for: the name as written and whether the index is clustered.
void Translator::create_index(size_t i, size_t e, std::vector<Statement>& out, bool unique, bool clustered) {
    if (!name_token(i)) unsupported("index name");
    // Indexes keep their whole name as written in their metadata.
    std::string iname = written(t_[i++]);
    if (!kw(i, "on")) unsupported("CREATE INDEX without ON");
    ++i;
    std::string table = object_name(i, e);
    if (!op(i, "(")) unsupported("CREATE INDEX without columns");
    std::vector<std::string> cols;
    std::vector<bool> desc;
    // Called for the names and directions; the text it returns is not needed.
    column_list(i + 1, pair_[i], &cols, &desc);
    i = pair_[i] + 1;
    if (kw(i, "include") && op(i + 1, "(")) i = pair_[i + 1] + 1;  // covering columns: a speed matter only
    if (kw(i, "where")) unsupported("filtered index");
    i = skip_storage(i, e);
    if (i < e) unsupported("CREATE INDEX clause " + word_at(i));
    // Two arrays of equal length, matched by position: for A, B DESC the second is ARRAY[false,
    // true].
    std::string a = "ARRAY[", d = "ARRAY[";
    for (size_t k = 0; k < cols.size(); ++k) {
        a += (k ? ", " : "") + literal(cols[k]);
        d += std::string(k ? ", " : "") + (desc[k] ? "true" : "false");
    }
    push(out, "CALL compat.create_index(" + literal(table) + ", " + literal(iname) + ", " +
                  (unique ? "true" : "false") + ", " + (clustered ? "true" : "false") + ", " + a + "]::text[], " +
                  d + "]::boolean[])");
    note_longs(out);
}

void Translator::alter(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    if (kw(i, "table")) return alter_table(i + 1, e, out);
    // ALTER VIEW carries the whole new query, so it is translated like CREATE OR REPLACE VIEW.
    if (kw(i, "view")) return create_view(i + 1, e, out, true);
    if (kw(i, "login")) return alter_login(i + 1, e, out);
    if (is_tsql_routine(i)) unsupported("ALTER " + lower(t_[i].text) + " in T-SQL form (the stand-in takes these in PL/pgSQL)");
    unsupported("ALTER " + word_at(i));
}

// A password of ALTER LOGIN at i: SQL Server takes a string literal there and nothing else (a
// variable or a bound parameter is a syntax error). It is bound as a value, so that the password is
// not in the text the server gets. Gives the index after it.
size_t Translator::password_value(size_t i, Out& o) {
    if (i < t_.size() && t_[i].kind == Tok::String) {
        // The leading quote marks the entry of params as a text of the statement, and not as the
        // name of a parameter or variable.
        o.marker("'" + t_[i].value());
        return i + 1;
    }
    std::string near = word_at(i);
    if (i < t_.size() && t_[i].kind == Tok::Param) {
        // SQL Server sees a bound parameter as @P and its place among the batch's markers.
        size_t n = 1;
        // Counting starts at 1, so with two parameters before this one it is reported as @P3.
        for (size_t k = 0; k < i; ++k) n += t_[k].kind == Tok::Param;
        near = "@P" + std::to_string(n);
    }
    // Worded as SQL Server words its syntax error, and without the text of a password: only a
    // token that is not a string literal gets here.
    throw Unsupported("Incorrect syntax near '" + near + "'.");
}

// ALTER LOGIN name WITH PASSWORD = 'new' [OLD_PASSWORD = 'old' | MUST_CHANGE | UNLOCK]
//   [, CHECK_POLICY = ON | OFF] [, CHECK_EXPIRATION = ON | OFF]
void Translator::alter_login(size_t i, size_t e, std::vector<Statement>& out) {
    if (!name_token(i)) unsupported("login name");
    std::string login = written(t_[i]);
    ++i;
    if (!(kw(i, "with") && kw(i + 1, "password") && op(i + 2, "="))) unsupported("ALTER LOGIN " + word_at(i));
    Out o;
    o.put("CALL compat.alter_login(" + literal(login) + ",");
    // i + 3 is the token behind WITH PASSWORD =, all three checked above.
    i = password_value(i + 3, o);
    o.put(",");
    // The last argument of the call says whether an old password was given; without one, NULL
    // stands in its place. MUST_CHANGE and UNLOCK are accepted but do not reach the call.
    if (kw(i, "old_password") && op(i + 1, "=")) {
        i = password_value(i + 2, o);
        o.put(", true)");
    } else {
        if (kw(i, "must_change") || kw(i, "unlock")) ++i;
        o.put("NULL, false)");
    }
    while (i < e) {
        if (op(i, ",") && (kw(i + 1, "check_policy") || kw(i + 1, "check_expiration")) && op(i + 2, "=") &&
            (kw(i + 3, "on") || kw(i + 3, "off"))) {
            i += 4;  // password policies: the stand-in has none
            continue;
        }
        unsupported("ALTER LOGIN clause " + word_at(i));
    }
    push(out, o);
}

void Translator::alter_table(size_t i, size_t e, std::vector<Statement>& out) {
    std::string table = object_name(i, e);
    std::string t = emit_name(table);
    names_on_ = table;
    bool nocheck = false;
    if (kw(i, "with") && (kw(i + 1, "nocheck") || kw(i + 1, "check"))) {
        // WITH CHECK is SQL Server's default for a new constraint, so it is stepped over and only
        // NOCHECK changes the text.
        nocheck = kw(i + 1, "nocheck");
        i += 2;
    }
    if (kw(i, "add")) {
        // The columns and constraints of one ADD are one statement, as on SQL Server: each is a part
        // of one ALTER TABLE (a column without NOT NULL or WITH VALUES gets its default after it is
        // added, so that existing rows keep null). A default constraint for a column (DEFAULT .. FOR)
        // has its name checked and kept first, so an ADD that holds one runs part by part.
        auto items = split_commas(i + 1, e);
        bool one_statement = true;
        // A first look at all items, since the way the parts are put out has to be known for the
        // whole list.
        for (auto [ib, ie] : items) {
            size_t x = ib;
            if (kw(x, "constraint")) x += 2;
            if (kw(x, "default")) one_statement = false;
        }
        std::vector<Out> parts;
        // before has a slot for each item and is indexed by parts.size(). This holds because each
        // item adds exactly one part, on every path through the loop below; a new path has to do
        // the same.
        std::vector<Statement> before(items.size()), after;  // before: a part's statement to run first, if any
        bool numbers_rows = false;  // adds an identity column, which numbers the rows the table holds
        for (auto [ib, ie] : items) {
            Out o;
            if (constraint_start(ib)) {
                std::string cn;
                size_t x = ib;
                if (kw(x, "constraint")) { cn = constraint_name(x + 1); x += 2; }
                if (kw(x, "default")) {
                    size_t f = find_kw(x + 1, ie, "for");
                    // Exactly one token, the column, may follow FOR.
                    if (f == npos || f + 1 >= ie || f + 2 != ie) unsupported("DEFAULT constraint without FOR column");
                    std::string col = stored(t_[f + 1]);
                    names_.push_back("a=" + col);
                    before[parts.size()] = note_default(table, col, kw(ib, "constraint") ? written(t_[ib + 1]) : "", true);
                    // SET DEFAULT works for later inserts and leaves existing rows as they are.
                    o.put("ALTER COLUMN " + emit_name(col) + " SET DEFAULT");
                    expr(x + 1, f, o);
                    parts.push_back(std::move(o));
                    continue;
                }
                std::vector<Note> notes;
                o.put("ADD");
                table_constraint(x, ie, cn, nocheck, o, notes, table);
                parts.push_back(std::move(o));
                for (auto& n : notes) after.push_back(note_index(table, n));
                continue;
            }
            // The word COLUMN is optional here, as in PostgreSQL.
            ColDef cd = coldef(kw(ib, "column") ? ib + 1 : ib, ie);
            numbers_rows = numbers_rows || cd.identity;
            bool has_def = cd.def_b < cd.def_e;
            // A column of a type with a check of its values, added null without a default, comes as
            // the type underneath and takes its own type at the end of the statement: adding it as
            // it is would rewrite the whole table to check the null of each row.
            if (!has_def && cd.null != 1 && !cd.identity && cd.cons.empty() && table[0] != '#') {
                static const std::pair<const char*, const char*> checked[] = {
                    {"compat.datetime", "timestamp(3)"}, {"compat.smalldatetime", "timestamp(0)"},
                    {"compat.tinyint", "smallint"}, {"compat.bit", "smallint"}};
                for (auto [type, base] : checked)
                    if (cd.type == type) {
                        // Has to run before cd.type is replaced, as it notes the original type;
                        // substr(7) cuts off "compat.", so compat.bit is noted as bit.
                        note_column_item('m', cd.name, cd.type.substr(7));
                        cd.type = base;
                    }
            }
            std::vector<Note> notes;
            o.put("ADD COLUMN");
            column_text(cd, o, notes, table);
            note_column(cd);
            if (has_def) names_.push_back("a=" + cd.name);
            // Existing rows get the default only for NOT NULL columns (or WITH VALUES).
            bool fill = has_def && (cd.null == 1 || cd.with_values);
            if (fill) {
                o.put("DEFAULT");
                expr(cd.def_b, cd.def_e, o);
            }
            // Begins with a comma because it is a second action in the same ALTER TABLE: a
            // nullable int x with DEFAULT 5 gives ADD COLUMN x integer and then ALTER COLUMN x SET
            // DEFAULT 5, and the old rows stay null.
            if (has_def && !fill) {
                o.put(", ALTER COLUMN " + emit_name(cd.name) + " SET DEFAULT");
                expr(cd.def_b, cd.def_e, o);
            }
            parts.push_back(std::move(o));
            for (auto& n : notes) after.push_back(note_index(table, n));
        }
        // Taken once, after all items have been noted. When the ADD runs part by part, each of its
        // statements carries the same comment.
        std::string comment = table[0] == '#' ? std::string() : names_comment();
        // The rows are numbered in the order of the table's clustered key, as SQL Server numbers
        // them. Laying them in that order first changes no value, so a failure of the addition
        // after it loses nothing.
        if (numbers_rows) push(out, "CALL compat.order_by_clustered_key(" + literal(table) + ")");
        if (one_statement) {
            Out all;
            all.put("ALTER TABLE " + t);
            for (size_t k = 0; k < parts.size(); ++k) {
                if (k) all.put(",");
                // append() joins a part that was translated by itself, as its text and the
                // parameters of its markers have to stay in the same order.
                append(all, parts[k]);
            }
            all.sql += comment;
            push(out, all);
        } else {
            for (size_t k = 0; k < parts.size(); ++k) {
                // An empty text means that the part has nothing to run first.
                if (!before[k].sql.empty()) out.push_back(std::move(before[k]));
                Out one;
                one.put("ALTER TABLE " + t);
                append(one, parts[k]);
                one.sql += comment;
                push(out, one);
            }
        }
        // Last, because the indexes to be noted exist only once the constraints have been added.
        for (auto& s : after) out.push_back(std::move(s));
    } else if (kw(i, "alter") && kw(i + 1, "column")) {
        i += 2;
        if (!name_token(i)) unsupported("column name");
        std::string col = stored(t_[i++]);
        TypeSpec ts = type_at(i, e);
        bool text = false;
        std::string pt = pg_type(ts, &text);
        // As in SQL Server, a character column altered without COLLATE gets the default collation
        // and does not keep the one it had.
        std::string coll = text ? "compat.\"Lithuanian_CI_AS\"" : "";
        bool notnull = false;
        // Nullability is stated anew as well: without NOT NULL the call gets false, just as with
        // NULL.
        while (i < e) {
            if (kw(i, "collate")) { coll = collation(i + 1); i += 2; }
            else if (kw(i, "not") && kw(i + 1, "null")) { notnull = true; i += 2; }
            else if (kw(i, "null")) ++i;
            else unsupported("ALTER COLUMN clause " + word_at(i));
        }
        // For a type that is not character coll starts empty, so it can only be filled by a
        // COLLATE clause.
        if (!text && !coll.empty()) unsupported("COLLATE on a type that is not character");
        std::string coll_arg = coll.empty() ? std::string("NULL") : literal(coll_name(coll));
        // The declared type is an optional last argument, left out when the PostgreSQL type tells
        // enough.
        push(out, "CALL compat.alter_column(" + literal(table) + ", " + literal(col) + ", " + literal(pt) + ", " +
                      coll_arg + ", " + (notnull ? "true" : "false") +
                      (declared_type(ts).empty() ? std::string() : ", " + literal(declared_type(ts))) + ")");
        // The same values as in the call above, but always six: a missing declared type is NULL
        // here, so that positions stay fixed when several changes are put together. A change to
        // the call's arguments has to be made here too.
        out.back().column_change = {literal(table), literal(col), literal(pt), coll_arg, notnull ? "true" : "false",
                                    declared_type(ts).empty() ? std::string("NULL") : literal(declared_type(ts))};
    } else if (kw(i, "drop")) {
        // The kind carries over to the items after it until another is named: DROP COLUMN a, b,
        // CONSTRAINT c drops columns a and b and constraint c. A name with no kind before it is a
        // constraint, as in T-SQL.
        bool column = false;
        for (auto [ib, ie] : split_commas(i + 1, e)) {
            size_t x = ib;
            if (kw(x, "column")) { column = true; ++x; }
            else if (kw(x, "constraint")) { column = false; ++x; }
            if (kw(x, "if") && kw(x + 1, "exists")) unsupported("DROP ... IF EXISTS in ALTER TABLE");
            if (x + 1 != ie || !name_token(x)) unsupported("ALTER TABLE DROP clause");
            std::string n = stored(t_[x]);
            push(out, std::string(column ? "CALL compat.drop_column(" : "CALL compat.drop_constraint(") +
                          literal(table) + ", " + literal(n) + ")");
        }
    } else {
        unsupported("ALTER TABLE " + word_at(i));
    }
    note_longs(out);
}

// Tables and views go to PostgreSQL's own DROP; indexes and routines go to compat procedures, one
// call for each name.
void Translator::drop(size_t b, size_t e, std::vector<Statement>& out) {
    size_t i = b + 1;
    std::string what = lower(word_at(i));
    ++i;
    bool if_exists = false;
    if (kw(i, "if") && kw(i + 1, "exists")) { if_exists = true; i += 2; }
    auto items = split_commas(i, e);
    if (what == "table" || what == "view") {
        // The names stay in one statement, so either all of them are dropped or none.
        std::string sql = "DROP " + std::string(what == "table" ? "TABLE" : "VIEW") + (if_exists ? " IF EXISTS " : " ");
        bool first = true;
        for (auto [ib, ie] : items) {
            size_t x = ib;
            std::string n = object_name(x, ie);
            if (x != ie) unsupported("DROP " + what + " clause " + word_at(x));
            sql += (first ? "" : ", ") + emit_name(n);
            first = false;
        }
        push(out, sql);
    } else if (what == "index") {
        for (auto [ib, ie] : items) {
            std::string table, index;
            size_t x = ib;
            // An index is found by its whole name as written (its metadata keeps it so).
            if (kw(ib + 1, "on")) {
                // The newer form, DROP INDEX ix ON t; the branch below reads the older one, t.ix,
                // where the table comes first.
                index = written(t_[ib]);
                x = ib + 2;
                table = object_name(x, ie);
            } else {
                std::vector<size_t> parts;
                for (; x < ie; ++x)
                    if (name_token(x)) parts.push_back(x);
                    else if (!op(x, ".")) unsupported("DROP INDEX name");
                // A leading dbo is left out, so dbo.T.IX becomes the two parts T and IX; with
                // another schema three parts remain and are refused.
                if (parts.size() == 3 && lower(written(t_[parts[0]])) == "dbo") parts.erase(parts.begin());
                if (parts.size() != 2) unsupported("DROP INDEX without table");
                // The table is looked up by its stored name, the index by its spelling in the
                // statement, matching what create_index() passes.
                table = stored(t_[parts[0]]);
                index = written(t_[parts[1]]);
                x = ie;
            }
            if (x != ie) unsupported("DROP INDEX clause " + word_at(x));
            push(out, "CALL compat.drop_index(" + literal(table) + ", " + literal(index) + ", " +
                          (if_exists ? "true" : "false") + ")");
        }
    } else if (what == "proc" || what == "procedure" || what == "function" || what == "trigger") {
        std::string k = what == "trigger" ? "TR" : (what == "function" ? "FN" : "P");
        for (auto [ib, ie] : items) {
            size_t x = ib;
            std::string n = object_name(x, ie);
            if (x != ie) unsupported("DROP " + what + " clause " + word_at(x));
            push(out, "CALL compat.drop_routine(" + literal(n) + ", " + literal(k) + ", " +
                          (if_exists ? "true" : "false") + ")");
            // Set on each call and not once for the list, since each statement drops a routine by
            // itself.
            out.back().changes_routines = true;
        }
    } else {
        unsupported("DROP " + what);
    }
}

}  // namespace standin::translation
