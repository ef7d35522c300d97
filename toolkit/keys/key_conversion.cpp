#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "platform/db/connection.h"
#include "platform/dbf/dbf.h"
#include "platform/ui/ui.h"
#include "toolkit/check.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"

namespace tk {

namespace {

std::string q(std::string_view name) { return db::quote_ident(name); }
const std::string kQuote = "\"";

// Old names of indexes that hold reference columns; dropped from a child table that has them and
// not created again.
constexpr std::array<const char*, 32> kLegacyIndexes{
    "mok_avansas_idx5", "pirkimaig_d_idx2", "inventorizacija_d_idx2", "perkelimai_d_idx2", "mok_avansas_idx4",
    "IX_mokejimai_d_4", "IX_mokejimai_h_1", "pirkimai_d_idx", "pirkimaig_d_idx5", "mok_avansas_idx3",
    "IX_mokejimai_d_2", "pardavimaig_d_idx2", "pardavimai_d39", "mok_avansas_idx2", "IX_mokejimai_d_1",
    "pardavimaig_d_idx5", "sn_gamp_id_in", "sn_parkd_id_out", "sn_parkd_id_in", "sn_pird_id_in",
    "sn_pird_id_out", "sn_data_in", "mokejimai_h_idx", "sn_patvirtinta_out", "sn_pirkd_id_in",
    "sn_pirkd_id_out", "sn_data_out", "IX_mokejimai_h", "IX_mokejimai_d", "pardavimai_h_idx13",
    "pirkimai_h_idx9", "pirkimaig_h_idx11",
};

constexpr std::string_view kCursor = "c_keisti";

// The references of the conversions in progress, kept in the database itself: a conversion that
// was interrupted after it dropped a child's foreign key (which the catalogue then no longer
// lists) finishes on the next call from whatever working folder the upgrade runs in. The table
// lives only while a conversion is unfinished.
constexpr std::string_view kRelationTable = "db_upgrade_key_relations";
constexpr std::string_view kCreateRelationTable =
    "CREATE TABLE db_upgrade_key_relations (kr_parent varchar(128) NOT NULL, kr_child varchar(128) NOT NULL, "
    "kr_column varchar(128) NOT NULL, kr_constraint varchar(128) NOT NULL)";

class Conversion {
public:
    Conversion(Session& s, std::string_view table, std::string_view column)
        : s_(s), table_(trim(table)), col_(trim(column)), col_new_(col_ + "_new"), col_old_(col_ + "_old") {}

    bool run() {
        const std::string type = lauko_tipas(s_, table_, col_);
        const bool already_int = type == "int";
        const bool resumed = read_saved();
        if (already_int && !resumed) return true;
        if (already_int) {
            // An earlier call was interrupted after the key took its name: finish its key and its
            // references, which the catalogue no longer lists.
            primary_key();
            foreign_keys();
            forget_relations();
            return true;
        }
        if (type.empty() && !laukas(s_, table_, col_new_)) {
            // No such table or key column: there is nothing to convert.
            s_.say("Lentelei" + kQuote + " " + table_ + " nerastas laukas " + col_ + ", keitimas praleidziamas");
            return true;
        }
        s_.say("Lentelei" + kQuote + " " + table_ + " keiciamas laukas: " + col_);
        collect_relations();
        remember_relations();
        prepare_parent();
        for (const KeyRelation& r : relations_) convert_child(r);
        swap_key();
        foreign_keys();
        forget_relations();
        return true;
    }

private:
    [[noreturn]] void stop(const std::string& what) {
        throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nutrauktas: " + what +
                       ". Senos reikšmės lieka laukuose *_old ir kopijose tmp\\tmp_*; paleidus atnaujinimą vėl, "
                       "keitimas tęsiamas.");
    }
    [[noreturn]] void refuse(const std::string& what) {
        throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nepradėtas: " + what);
    }

    // Statements sent as one transaction: afterwards all of them are in the database or none is,
    // so a run killed in between leaves the state before them and the next call does them whole.
    // `body` gives false at the first statement that failed (its dialog shown); the rest is then
    // rolled back and the unit gives false.
    bool unit(const std::function<bool()>& body) {
        if (exec(s_, "BEGIN TRANSACTION", {}, kCursor)) return false;
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            rollback();
            throw;
        }
        if (!ok) {
            rollback();
            return false;
        }
        return !exec(s_, "COMMIT TRANSACTION", {}, kCursor);
    }
    void rollback() {
        s_.sqlexec("ROLLBACK TRANSACTION", {}, kCursor);
        use0(s_, kCursor);
    }
    // One statement through `aa`; true when it went through (the unit's convention).
    bool ok(const std::string& sql, const db::Params& params = {}) {
        bool failed = exec(s_, sql, params, kCursor);
        use0(s_, kCursor);
        return !failed;
    }

    std::filesystem::path tmp_file(const std::string& name) const {
        return resolve_under(s_.workdir, "tmp/" + name + ".dbf");
    }

    // A relation joins one met before when it names the same child column; a constraint it names
    // besides is dropped too.
    void add_relation(std::vector<KeyRelation>& into, std::string child, std::string column, std::string constraint) {
        KeyRelation r{std::string(trim(child)), std::string(trim(column)), std::string(rtrim(constraint))};
        if (r.child_table.empty() || r.child_column.empty()) return;
        for (const KeyRelation& k : into)
            if (iequal(k.child_table, r.child_table) && iequal(k.child_column, r.child_column) &&
                (r.constraint.empty() || iequal(k.constraint, r.constraint)))
                return;
        for (KeyRelation& k : into)
            if (iequal(k.child_table, r.child_table) && iequal(k.child_column, r.child_column) && k.constraint.empty()) {
                k.constraint = r.constraint;
                return;
            }
        into.push_back(std::move(r));
    }

    // The relations an unfinished earlier call of this table recorded; true when there are some.
    bool read_saved() {
        if (!lentele(s_, kRelationTable)) return false;
        bool failed = exec(s_,
                           "SELECT kr_child, kr_column, kr_constraint FROM db_upgrade_key_relations "
                           "WHERE kr_parent = ?p",
                           {{"p", table_}}, kCursor);
        if (const db::ResultSet* r = s_.rows(kCursor); !failed && r)
            for (size_t i = 0; i < r->size(); ++i)
                add_relation(relations_, r->at(i, "kr_child").text(), r->at(i, "kr_column").text(),
                             r->at(i, "kr_constraint").text());
        use0(s_, kCursor);
        // Without the recorded references an interrupted conversion would leave some of them
        // pointing at the old numbers.
        if (failed) refuse("nepavyko perskaityti " + std::string(kRelationTable));
        return !relations_.empty();
    }

    void read_local(const std::filesystem::path& path, std::vector<KeyRelation>& into) {
        try {
            dbf::Table t = dbf::Table::open(path, dbf::Open::Shared);
            for (size_t rec : t.records()) {
                if (!iequal(trim(t.get(rec, "name").text()), table_)) continue;
                add_relation(into, t.get(rec, "lentele_v").text(), t.get(rec, "laukas_v").text(), t.get(rec, "fk").text());
            }
        } catch (const dbf::Error& e) {
            // Without this list some references would keep their old values: nothing is changed.
            refuse(e.what());
        }
    }

    // The declared foreign keys that refer to the table, then the local table `fk`. A listed
    // reference whose table or column the database lacks, or whose column is already an int that
    // no unfinished call of this table made so, is passed over with a line that says so: altering
    // it would fail or re-point values that are no old keys of this table.
    void collect_relations() {
        bool failed = exec(s_,
                           "SELECT o.name AS lentele_v, c.name AS laukas_v, f.name AS fk "
                           "FROM sysforeignkeys k "
                           "JOIN sysobjects o ON o.id = k.fkeyid "
                           "JOIN syscolumns c ON c.id = k.fkeyid AND c.colid = k.fkey "
                           "JOIN sysobjects f ON f.id = k.constid "
                           "WHERE k.rkeyid = OBJECT_ID(?t) ORDER BY o.name, c.name, f.name",
                           {{"t", table_}}, kCursor);
        if (const db::ResultSet* r = s_.rows(kCursor); !failed && r)
            for (size_t i = 0; i < r->size(); ++i)
                add_relation(relations_, r->at(i, "lentele_v").text(), r->at(i, "laukas_v").text(),
                             r->at(i, "fk").text());
        use0(s_, kCursor);
        if (failed) refuse("nerasti ryšiai");
        std::error_code ec;
        std::filesystem::path local = s_.local_table_path("fk");
        if (!std::filesystem::exists(local, ec)) return;
        std::vector<KeyRelation> listed;
        read_local(local, listed);
        for (KeyRelation& r : listed) {
            bool known = false;
            for (const KeyRelation& k : relations_)
                known = known || (iequal(k.child_table, r.child_table) && iequal(k.child_column, r.child_column));
            if (!known) {
                if (!lentele(s_, r.child_table) || !laukas(s_, r.child_table, r.child_column)) {
                    s_.say("Nerastas " + kQuote + "vaiko" + kQuote + " laukas " + r.child_table + "." + r.child_column +
                           ", rysys praleidziamas");
                    continue;
                }
                if (lauko_tipas(s_, r.child_table, r.child_column) == "int") {
                    s_.say(kQuote + "vaiko" + kQuote + " laukas " + r.child_table + "." + r.child_column +
                           " jau INT, rysys praleidziamas");
                    continue;
                }
            }
            add_relation(relations_, r.child_table, r.child_column, r.constraint);
        }
    }

    void remember_relations() {
        bool done = unit([&] {
            if (!lentele(s_, kRelationTable) && !ok(std::string(kCreateRelationTable))) return false;
            if (!ok("DELETE FROM db_upgrade_key_relations WHERE kr_parent = ?p", {{"p", table_}})) return false;
            for (const KeyRelation& r : relations_)
                if (!ok("INSERT INTO db_upgrade_key_relations (kr_parent, kr_child, kr_column, kr_constraint) "
                        "VALUES (?p, ?c, ?k, ?f)",
                        {{"p", table_}, {"c", r.child_table}, {"k", r.child_column}, {"f", r.constraint}}))
                    return false;
            return true;
        });
        if (!done) refuse("nepavyko įrašyti ryšių į " + std::string(kRelationTable));
    }

    void forget_relations() {
        if (!lentele(s_, kRelationTable)) return;
        unit([&] {
            if (!ok("DELETE FROM db_upgrade_key_relations WHERE kr_parent = ?p", {{"p", table_}})) return false;
            bool failed = exec(s_, "SELECT COUNT(*) AS n FROM db_upgrade_key_relations", {}, kCursor);
            long long left = failed ? 1 : s_.first(kCursor, "n").integer();
            use0(s_, kCursor);
            return failed ? false : left > 0 || ok("DROP TABLE db_upgrade_key_relations");
        });
    }

    // Copies every row of a table to tmp/tmp_<table>; false when the table could not be read
    // (after the dialog). A copy that cannot be written stops the conversion: it is what a user
    // would restore from.
    bool backup(const std::string& table) {
        s_.say("Kopijuojama lentele\\tmp\\tmp_" + table);
        int code = s_.sqlexec("SELECT * FROM " + q(table), {}, kCursor);
        bool failed = aa(s_, code);
        if (!failed) {
            try {
                std::filesystem::path path = tmp_file("tmp_" + table);
                std::filesystem::create_directories(path.parent_path());
                dbf::write_result_set(path, *s_.rows(kCursor));
            } catch (const std::exception& e) {
                use0(s_, kCursor);
                stop("nepavyko įrašyti kopijos tmp\\tmp_" + table + ": " + e.what());
            }
        }
        use0(s_, kCursor);
        return !failed;
    }

    static bool is_text_type(const std::string& type) {
        return type == "char" || type == "varchar" || type == "nchar" || type == "nvarchar";
    }

    // What the catalogue says of a reference column (its type, and its length when it is a text)
    // and whether the column that keeps its old values is there, read by one query.
    struct ChildColumn {
        std::string type;  // blank when the column is missing
        db::Value length;
        bool has_old = false;
    };
    std::optional<ChildColumn> child_column(const std::string& table, const std::string& column,
                                            const std::string& column_old, bool quiet = false) {
        ChildColumn out;
        bool failed = !read("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                            "WHERE TABLE_NAME = ?t AND COLUMN_NAME IN (?c, ?o)",
                            {{"t", table}, {"c", column}, {"o", column_old}}, quiet);
        if (failed && quiet) return std::nullopt;
        if (const db::ResultSet* r = s_.rows(kCursor); !failed && r)
            for (size_t i = 0; i < r->size(); ++i) {
                const std::string name(rtrim(r->at(i, "COLUMN_NAME").text()));
                if (iequal(name, column)) {
                    out.type = std::string(rtrim(r->at(i, "DATA_TYPE").text()));
                    const db::Value& len = r->at(i, "CHARACTER_MAXIMUM_LENGTH");
                    out.length = len.is_null() ? db::Value() : db::Value(len.integer());
                } else if (iequal(name, column_old)) {
                    out.has_old = true;
                }
            }
        use0(s_, kCursor);
        return out;
    }

    // One statement into the cursor; true when it went through. A quiet one shows no dialog when
    // it fails and ends no unit.
    bool read(const std::string& sql, const db::Params& params, bool quiet) {
        if (!quiet) return !exec(s_, sql, params, kCursor);
        Tolerated tolerated(s_);
        return s_.sqlexec(sql, params, kCursor) > 0;
    }

    // The declared type of a column, for the column that keeps its old values; `known` is what
    // the catalogue said of a text column already.
    std::string column_type(const std::string& table, const std::string& column, const ChildColumn* known = nullptr) {
        std::string type = known ? known->type : lauko_tipas(s_, table, column);
        // The catalogue's type name goes into the statement's text: a plain name only.
        constexpr const char* kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_ ";
        if (type.empty() || type.find_first_not_of(kPlain) != std::string::npos)
            stop("lauko " + table + "." + column + " tipas '" + type + "' netinka naujam laukui");
        if (is_text_type(type)) {
            db::Value len = known ? known->length : plotis_c(s_, table, column);
            return type + "(" + (len.integer() < 0 ? std::string("max") : std::to_string(len.integer())) + ")";
        }
        if (type == "numeric" || type == "decimal")
            return type + "(" + std::to_string(lauko_plotis(s_, table, column)) + ", " +
                   std::to_string(plotis_n2(s_, table, column).integer()) + ")";
        return type;
    }

    // The names of a table's indexes, read once for the drops of a child.
    std::optional<std::vector<std::string>> index_names(const std::string& table, bool quiet = false) {
        std::vector<std::string> out;
        bool failed = !read("SELECT i.name FROM sysindexes i WHERE i.id = OBJECT_ID(?t) AND i.name IS NOT NULL",
                            {{"t", table}}, quiet);
        if (failed && quiet) return std::nullopt;
        if (const db::ResultSet* r = s_.rows(kCursor); !failed && r)
            for (size_t i = 0; i < r->size(); ++i) out.emplace_back(trim(r->at(i, "name").text()));
        use0(s_, kCursor);
        return out;
    }
    // Which of `names` the object catalogue holds, as it spells them.
    std::optional<std::vector<std::string>> objects_named(const std::vector<std::string>& names, bool quiet = false) {
        std::vector<std::string> out;
        std::string sql = "SELECT name FROM sysobjects WHERE name IN (";
        db::Params params;
        for (size_t i = 0; i < names.size(); ++i) {
            sql += (i ? ", ?n" : "?n") + std::to_string(i);
            params.push_back({"n" + std::to_string(i), names[i]});
        }
        bool failed = !read(sql + ")", params, quiet);
        if (failed && quiet) return std::nullopt;
        if (const db::ResultSet* r = s_.rows(kCursor); !failed && r)
            for (size_t i = 0; i < r->size(); ++i) out.emplace_back(rtrim(r->at(i, "name").text()));
        use0(s_, kCursor);
        return out;
    }
    // A name as the catalogue compares it: letters in either case, trailing blanks ignored,
    // leading ones not.
    static bool has_exact(const std::vector<std::string>& names, std::string_view name) {
        for (const std::string& n : names)
            if (iequal(n, rtrim(name))) return true;
        return false;
    }
    static bool has(const std::vector<std::string>& names, std::string_view name) {
        for (const std::string& n : names)
            if (iequal(n, trim(name))) return true;
        return false;
    }

    // The new identity column, the old keys kept in <key>_old and an index on them, by which each
    // child's references find their rows (without it every child row would read the whole table).
    void prepare_parent() {
        if (!laukas(s_, table_, col_new_)) {
            if (exec(s_, "ALTER TABLE " + q(table_) + " ADD " + q(col_new_) + " int IDENTITY (1, 1) NOT NULL", {}, kCursor))
                stop("nepavyko pridėti lauko " + col_new_);
            use0(s_, kCursor);
        }
        backup(table_);
        if (!laukas(s_, table_, col_old_)) {
            bool done = unit([&] {
                s_.say(kQuote + "Tėvo" + kQuote + " lenteleje pridedamas laukas " + col_old_);
                if (!ok("ALTER TABLE " + q(table_) + " ADD " + q(col_old_) + " char(10) COLLATE Lithuanian_CI_AS NULL"))
                    return false;
                s_.say(kQuote + "Tėvo" + kQuote + " lenteleje kopijuojami ID duomenys į lauką: " + col_old_);
                return ok("UPDATE " + q(table_) + " SET " + q(col_old_) + " = " + q(col_));
            });
            if (!done) stop("nepavyko išsaugoti senų raktų lauke " + col_old_);
        }
        if (!indeksas(s_, table_, col_old_) &&
            exec(s_, "CREATE INDEX " + q(col_old_) + " ON " + q(table_) + " (" + q(col_old_) + ")", {}, kCursor))
            stop("nepavyko sukurti indekso " + col_old_);
        use0(s_, kCursor);
    }

    // One child column, whole or not at all: its old constraint and indexes dropped, its old
    // references kept in <column>_old, the column made int and pointed at the new keys.
    void convert_child(const KeyRelation& r) {
        const std::string& child = r.child_table;
        const std::string& ccol = r.child_column;
        const std::string ccol_old = ccol + "_old";
        // What the child's unit reads of the catalogue is read before it: outside a transaction the
        // server keeps the plan of such a read, inside one the driver describes each read afresh.
        // Nothing the unit does before a read's place changes what it reads (dropping a foreign key
        // leaves the indexes, dropping indexes and the copy leave the columns). A read that fails
        // here is made again in its place, where its dialog shows.
        const std::vector<std::string> names{r.constraint, " " + r.constraint};
        const auto present_ahead = r.constraint.empty() ? std::nullopt : objects_named(names, true);
        const auto indexes_ahead = index_names(child, true);
        const auto column_ahead = child_column(child, ccol, ccol_old, true);
        bool done = unit([&] {
            if (!r.constraint.empty()) {
                const std::vector<std::string> present = present_ahead ? *present_ahead : *objects_named(names);
                for (const std::string& name : names) {
                    if (!has_exact(present, name)) continue;
                    s_.say("trinami FK is vaiko lentele " + child);
                    if (!ok("ALTER TABLE " + q(child) + " DROP CONSTRAINT " + q(name))) return false;
                }
            }
            s_.say("trinamas indeksas " + child + "." + ccol);
            const std::vector<std::string> indexes = indexes_ahead ? *indexes_ahead : *index_names(child);
            if (has(indexes, ccol) && !ok("DROP INDEX " + q(child) + "." + q(ccol))) return false;
            for (const char* name : kLegacyIndexes)
                if (has(indexes, name) && !ok("DROP INDEX " + q(child) + "." + q(name))) return false;
            if (!backup(child)) return false;
            const ChildColumn column = column_ahead ? *column_ahead : *child_column(child, ccol, ccol_old);
            const bool is_int = column.type == "int";
            if (!column.has_old) {
                s_.say(kQuote + "vaiko" + kQuote + " lenteleje pridedamas laukas " + ccol_old);
                if (!ok("ALTER TABLE " + q(child) + " ADD " + q(ccol_old) + " " +
                        column_type(child, ccol, is_text_type(column.type) ? &column : nullptr) + " NULL"))
                    return false;
                s_.say(kQuote + "vaiko" + kQuote + " lenteleje kopijuojami ID duomenys į lauką: " + ccol_old);
                if (!ok("UPDATE " + q(child) + " SET " + q(ccol_old) + " = " + q(ccol))) return false;
            }
            s_.say("Keiciama " + kQuote + "vaiko" + kQuote + " lentele struktura ->INT " + ccol);
            if (!is_int) {
                // A reference that is no number (a key typed by hand, a text of another kind) would
                // make the change fail for good. Its text is kept in <column>_old, from which the
                // rewrite below sets every row, so it is cleared first.
                if (!ok("UPDATE " + q(child) + " SET " + q(ccol) + " = NULL WHERE LTRIM(RTRIM(" + q(ccol) +
                        ")) LIKE '%[^0-9]%' OR LEN(LTRIM(RTRIM(" + q(ccol) + "))) > 9"))
                    return false;
                if (exec(s_, "ALTER TABLE " + q(child) + " ALTER COLUMN " + q(ccol) + " int NULL", {}, kCursor)) {
                    use0(s_, kCursor);
                    alter_failed_ = true;
                    return false;
                }
                use0(s_, kCursor);
            }
            s_.say("Pridedamas " + kQuote + "vaiko" + kQuote + " lentelei indeksas " + child + "." + ccol);
            const std::string repoint = "UPDATE " + q(child) + " SET " + q(ccol) + " = (SELECT p." + q(col_new_) +
                                        " FROM " + q(table_) + " p WHERE p." + q(col_old_) + " = " + q(child) + "." +
                                        q(ccol_old) + ")";
            // The rows are re-pointed before the column's index is made: while no index holds the
            // column, the rewrite of every row leaves the table's other indexes (a line table has
            // some twenty) untouched, and the index is then built once from the final values. The
            // early rewrite shows no dialog; when it fails, nothing of it stays and it is sent
            // again in its place after the index, where its failure shows as it always has.
            const bool repointed = read(repoint, {}, true);
            use0(s_, kCursor);
            if (!ok("CREATE INDEX " + q(ccol) + " ON " + q(child) + " (" + q(ccol) + ")")) return false;
            s_.say(kQuote + "vaiko" + kQuote + " lenteleje kaiciamos naujos ID reiksmes " + child + "." + ccol);
            return repointed || ok(repoint);
        });
        if (done) return;
        if (alter_failed_) stop("lauko " + child + "." + ccol + " nepavyko pakeisti į INT");
        stop("nepavyko perrašyti nuorodų " + child + "." + ccol);
    }

    // The old key gives way to the new one, which takes its name and the primary key, in one
    // transaction: the table is never without a key that its references can follow.
    void swap_key() {
        bool done = unit([&] {
            std::string pk_name;
            if (exec(s_, "SELECT name FROM sysobjects WHERE xtype = 'PK' AND parent_obj = OBJECT_ID(?t)", {{"t", table_}},
                     kCursor))
                return false;
            pk_name = std::string(rtrim(s_.first(kCursor, "name").text()));
            use0(s_, kCursor);
            if (!pk_name.empty()) {
                s_.say("Tirnamas " + kQuote + "Tėvo" + kQuote + " PK indeksas " + table_);
                if (!ok("ALTER TABLE " + q(table_) + " DROP CONSTRAINT " + q(pk_name))) return false;
            }
            s_.say("Trinamas " + kQuote + "Tėvo" + kQuote + " senas ID laukas " + col_);
            if (laukas(s_, table_, col_) && !ok("ALTER TABLE " + q(table_) + " DROP COLUMN " + q(col_))) return false;
            s_.say(kQuote + "Tėvo lentelėje" + kQuote + " pervadinamas laukas " + col_new_ + " -> " + col_);
            if (!ok("EXEC sp_rename ?from, ?to, 'COLUMN'", {{"from", table_ + "." + col_new_}, {"to", col_}})) return false;
            if (!primary_key()) return false;
            return !indeksas(s_, table_, col_old_) || ok("DROP INDEX " + q(table_) + "." + q(col_old_));
        });
        if (!done) stop("nepavyko pakeisti rakto " + col_ + " nauju");
    }

    bool primary_key() {
        s_.say("Sukuriamas " + kQuote + "Tėvui" + kQuote + " naujas indeksas " + col_);
        return indeksaspk(s_, table_, col_) ||
               ok("ALTER TABLE " + q(table_) + " WITH NOCHECK ADD CONSTRAINT " + q(col_) + " PRIMARY KEY CLUSTERED (" +
                  q(col_) + ")");
    }

    void foreign_keys() {
        for (const KeyRelation& r : relations_) {
            s_.say("Sukuriamas naujas FK i " + kQuote + "vaika" + kQuote + " " + table_ + "." + col_);
            if (!lentele(s_, r.child_table) || forenkey(s_, r.child_table, r.child_column, table_, col_)) continue;
            std::string name = fk_rule_name(r.child_table, table_, r.child_column);
            if (add_foreign_key(s_, r.child_table, r.child_column, table_, col_, name))
                stop("nepavyko sukurti FK " + name);
        }
    }

    Session& s_;
    std::string table_, col_, col_new_, col_old_;
    std::vector<KeyRelation> relations_;
    bool alter_failed_ = false;
};

}  // namespace

bool keisti_id_laukus(Session& s, std::string_view _lentele, std::string_view _laukas) {
    s.close_all();
    return Conversion(s, _lentele, _laukas).run();
}

}  // namespace tk
