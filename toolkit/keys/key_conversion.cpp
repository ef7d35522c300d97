#include <array>
#include <filesystem>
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

class Conversion {
public:
    Conversion(Session& s, std::string_view table, std::string_view column)
        : s_(s), table_(trim(table)), col_(trim(column)), col_new_(col_ + "_new"), col_old_(col_ + "_old") {}

    bool run() {
        const bool already_int = lauko_tipas(s_, table_, col_) == "int";
        std::error_code ec;
        if (already_int && !std::filesystem::exists(saved_path(), ec)) return true;
        collect_relations();
        if (already_int) {
            // An earlier call was interrupted after the key took its name: finish its key and its
            // references, which the catalogue no longer lists.
            primary_key();
            foreign_keys();
            forget_relations();
            return true;
        }
        s_.say("Lentelei" + kQuote + " " + table_ + " keiciamas laukas: " + col_);
        if (!laukas(s_, table_, col_new_) &&
            exec(s_, "ALTER TABLE " + q(table_) + " ADD " + q(col_new_) + " int IDENTITY (1, 1) NOT NULL"))
            stop("nepavyko pridėti lauko " + col_new_);
        backup(table_);
        // The column of the old keys and their copy are one unit: a later call keeps the column's
        // content as it finds it, and a column left empty would lose every reference.
        if (!laukas(s_, table_, col_old_))
            unit(s_, [&] {
                s_.say(kQuote + "Tėvo" + kQuote + " lenteleje pridedamas laukas " + col_old_);
                if (exec(s_, "ALTER TABLE " + q(table_) + " ADD " + q(col_old_) +
                                 " char(10) COLLATE Lithuanian_CI_AS NULL"))
                    stop("nepavyko pridėti lauko " + col_old_);
                s_.say(kQuote + "Tėvo" + kQuote + " lenteleje kopijuojami ID duomenys į lauką: " + col_old_);
                if (exec(s_, "UPDATE " + q(table_) + " SET " + q(col_old_) + " = " + q(col_)))
                    stop("nepavyko nukopijuoti senų raktų į " + col_old_);
            });
        for (const KeyRelation& r : relations_) convert_child(r);

        std::string pk_name;
        if (!exec(s_, "SELECT name FROM sysobjects WHERE xtype = 'PK' AND parent_obj = OBJECT_ID(?t)",
                  {{"t", table_}}, kCursor))
            pk_name = std::string(rtrim(s_.first(kCursor, "name").text()));
        use0(s_, kCursor);
        if (!pk_name.empty()) {
            s_.say("Tirnamas " + kQuote + "Tėvo" + kQuote + " PK indeksas " + table_);
            exec(s_, "ALTER TABLE " + q(table_) + " DROP CONSTRAINT " + q(pk_name));
        }
        s_.say("Trinamas " + kQuote + "Tėvo" + kQuote + " senas ID laukas " + col_);
        exec(s_, "ALTER TABLE " + q(table_) + " DROP COLUMN " + q(col_));
        s_.say(kQuote + "Tėvo lentelėje" + kQuote + " pervadinamas laukas " + col_new_ + " -> " + col_);
        exec(s_, "EXEC sp_rename ?from, ?to, 'COLUMN'", {{"from", table_ + "." + col_new_}, {"to", col_}});
        primary_key();
        foreign_keys();
        forget_relations();
        return true;
    }

private:
    [[noreturn]] void stop(const std::string& what) {
        throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nutrauktas: " + what +
                       ". Senos reikšmės lieka laukuose *_old ir kopijose tmp\\tmp_*.");
    }

    std::filesystem::path tmp_file(const std::string& name) const {
        return resolve_under(s_.workdir, "tmp/" + name + ".dbf");
    }
    // The references of a conversion in progress, kept until it has finished.
    std::filesystem::path saved_path() const { return tmp_file("fk_" + table_); }

    void add_relation(std::string child, std::string column, std::string constraint) {
        KeyRelation r{std::string(trim(child)), std::string(trim(column)), std::string(rtrim(constraint))};
        if (r.child_table.empty() || r.child_column.empty()) return;
        for (const KeyRelation& k : relations_)
            if (iequal(k.child_table, r.child_table) && iequal(k.child_column, r.child_column) &&
                iequal(k.constraint, r.constraint))
                return;
        relations_.push_back(std::move(r));
    }

    void read_local(const std::filesystem::path& path, bool all) {
        try {
            dbf::Table t = dbf::Table::open(path, dbf::Open::Shared);
            for (size_t rec : t.records()) {
                if (!all && !iequal(trim(t.get(rec, "name").text()), table_)) continue;
                add_relation(t.get(rec, "lentele_v").text(), t.get(rec, "laukas_v").text(), t.get(rec, "fk").text());
            }
        } catch (const dbf::Error& e) {
            // Without this list some references would keep their old values: nothing is changed.
            throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nepradėtas: " + e.what());
        }
    }

    void collect_relations() {
        std::error_code ec;
        if (std::filesystem::exists(saved_path(), ec)) read_local(saved_path(), true);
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
                add_relation(r->at(i, "lentele_v").text(), r->at(i, "laukas_v").text(), r->at(i, "fk").text());
        use0(s_, kCursor);
        if (failed) throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nepradėtas: nerasti ryšiai");
        std::filesystem::path local = s_.local_table_path("fk");
        if (std::filesystem::exists(local, ec)) read_local(local, false);
        remember_relations();
    }

    void remember_relations() {
        dbf::TextTable t;
        for (const char* f : {"name", "lentele_v", "laukas_v", "fk"}) t.fields.push_back({f, 'C', 128});
        for (const KeyRelation& r : relations_) {
            t.rows.push_back({table_, r.child_table, r.child_column, r.constraint});
            t.deleted.push_back(false);
        }
        try {
            std::filesystem::create_directories(saved_path().parent_path());
            dbf::write_table(saved_path(), t);
        } catch (const std::exception& e) {
            throw ui::Stop("Lentelės " + table_ + " rakto " + col_ + " keitimas nepradėtas: " + e.what());
        }
    }

    void forget_relations() {
        std::error_code ec;
        std::filesystem::remove(saved_path(), ec);
    }

    // Copies every row of a table to tmp/tmp_<table>. A table that cannot be read is left to the
    // statements that follow, which then fail visibly.
    void backup(const std::string& table) {
        s_.say("Kopijuojama lentele\\tmp\\tmp_" + table);
        int code = s_.sqlexec("SELECT * FROM " + q(table), {}, kCursor);
        if (!aa(s_, code)) {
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
    }

    // The declared type of a column, for the column that keeps its old values.
    std::string column_type(const std::string& table, const std::string& column) {
        std::string type = lauko_tipas(s_, table, column);
        // The catalogue's type name goes into the statement's text: a plain name only.
        constexpr const char* kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_ ";
        if (type.find_first_not_of(kPlain) != std::string::npos)
            stop("lauko " + table + "." + column + " tipas '" + type + "' netinka naujam laukui");
        if (type == "char" || type == "varchar" || type == "nchar" || type == "nvarchar") {
            db::Value len = plotis_c(s_, table, column);
            return type + "(" + (len.integer() < 0 ? std::string("max") : std::to_string(len.integer())) + ")";
        }
        if (type == "numeric" || type == "decimal")
            return type + "(" + std::to_string(lauko_plotis(s_, table, column)) + ", " +
                   std::to_string(plotis_n2(s_, table, column).integer()) + ")";
        return type;
    }

    void convert_child(const KeyRelation& r) {
        const std::string& child = r.child_table;
        const std::string& ccol = r.child_column;
        const std::string ccol_old = ccol + "_old";
        if (!r.constraint.empty()) {
            for (const std::string& name : {r.constraint, " " + r.constraint}) {
                if (!fk(s_, name)) continue;
                s_.say("trinami FK is vaiko lentele " + child);
                exec(s_, "ALTER TABLE " + q(child) + " DROP CONSTRAINT " + q(name));
            }
        }
        s_.say("trinamas indeksas " + child + "." + ccol);
        if (indeksas(s_, child, ccol)) exec(s_, "DROP INDEX " + q(child) + "." + q(ccol));
        for (const char* name : kLegacyIndexes)
            if (indeksas(s_, child, name)) exec(s_, "DROP INDEX " + q(child) + "." + q(name));
        backup(child);
        if (lentele(s_, child)) {
            bool has_old = laukas(s_, child, ccol_old);
            if (!has_old) {
                s_.say(kQuote + "vaiko" + kQuote + " lenteleje pridedamas laukas " + ccol_old);
                if (exec(s_, "ALTER TABLE " + q(child) + " ADD " + q(ccol_old) + " " + column_type(child, ccol) + " NULL"))
                    stop("nepavyko pridėti lauko " + child + "." + ccol_old);
            }
            // The old references are copied while the column still holds them; once it is int
            // (an interrupted earlier call) the first copy is the only one.
            if (!has_old || lauko_tipas(s_, child, ccol) != "int") {
                s_.say(kQuote + "vaiko" + kQuote + " lenteleje kopijuojami ID duomenys į lauką: " + ccol_old);
                if (exec(s_, "UPDATE " + q(child) + " SET " + q(ccol_old) + " = " + q(ccol)))
                    stop("nepavyko nukopijuoti nuorodų į " + child + "." + ccol_old);
            }
        }
        s_.say("Keiciama " + kQuote + "vaiko" + kQuote + " lentele struktura ->INT " + ccol);
        if (exec(s_, "ALTER TABLE " + q(child) + " ALTER COLUMN " + q(ccol) + " int NULL"))
            stop("lauko " + child + "." + ccol + " nepavyko pakeisti į INT");
        s_.say("Pridedamas " + kQuote + "vaiko" + kQuote + " lentelei indeksas " + child + "." + ccol);
        exec(s_, "CREATE INDEX " + q(ccol) + " ON " + q(child) + " (" + q(ccol) + ")");
        s_.say(kQuote + "vaiko" + kQuote + " lenteleje kaiciamos naujos ID reiksmes " + child + "." + ccol);
        if (exec(s_, "UPDATE " + q(child) + " SET " + q(ccol) + " = (SELECT p." + q(col_new_) + " FROM " + q(table_) +
                         " p WHERE p." + q(col_old_) + " = " + q(child) + "." + q(ccol_old) + ")"))
            stop("nepavyko perrašyti nuorodų " + child + "." + ccol);
    }

    void primary_key() {
        s_.say("Sukuriamas " + kQuote + "Tėvui" + kQuote + " naujas indeksas " + col_);
        if (!indeksaspk(s_, table_, col_))
            exec(s_, "ALTER TABLE " + q(table_) + " WITH NOCHECK ADD CONSTRAINT " + q(col_) + " PRIMARY KEY CLUSTERED (" +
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
};

}  // namespace

bool keisti_id_laukus(Session& s, std::string_view _lentele, std::string_view _laukas) {
    s.close_all();
    return Conversion(s, _lentele, _laukas).run();
}

}  // namespace tk
