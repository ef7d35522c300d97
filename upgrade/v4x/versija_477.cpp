// The FIFO layers get integer keys; their links to another layer and to the lines they came in
// and went out by follow those rows to their new keys, and each layer is tied to its item.
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/keys/keys.h"
#include "toolkit/probes.h"
#include "toolkit/text.h"
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

namespace {

std::string q(std::string_view name) { return db::quote_ident(name); }

// The line table a layer's kind of line names, with the key that the lines got at 4.75.
struct LineKind {
    const char *kind, *table, *key;
};
// Lines a layer came in by, and lines it went out by.
const std::vector<LineKind> kSources = {
    {"TS", "pirkimai_d", "pird_id"}, {"PS", "pardavimaig_d", "pargd_id"}, {"GS", "gamyba_p", "gamp_id"}};
const std::vector<LineKind> kConsumers = {
    {"SP", "pardavimai_d", "pard_id"}, {"ST", "pirkimaig_d", "pirgd_id"}, {"SG", "gamyba_z", "gamz_id"}};

// A column of `fifas` that names another row by its old text key: a layer (fif_fif_id), or a line
// of the table that the layer's kind column names.
struct LayerLink {
    const char* column;
    const char* kind_column;  // null: another layer
    const std::vector<LineKind>* kinds;
    std::vector<std::string_view> drop;  // indexes dropped first, when present
};

// The rows of `table` looked up by their old keys: an index for the time of one rewrite, unless
// one is there already. Gives whether it made one.
bool index_old_keys(Step& s, const std::string& table, const std::string& old_key) {
    if (tk::indeksas(s, table, old_key)) return false;
    return !s.exec("CREATE INDEX " + q(old_key) + " ON " + q(table) + " (" + q(old_key) + ")");
}

// The link made int NULL, as the other columns of the table, but set to the new key of the row
// that its old text named, the old text kept in <column>_old; a link whose row is not found (an
// unknown kind, a line gone) gets null. One unit, so a run killed in between does it again whole.
void convert_link(Step& s, const LayerLink& l) {
    const std::string col = l.column, col_old = col + "_old";
    if (tk::lauko_tipas(s, "fifas", col) == "int") return;
    s.say("Keiciamas lauko struktura CHR->INT  (" + col + ")");
    struct Lookup {
        std::string table, old_key;
    };
    std::vector<Lookup> made;
    std::string value;
    if (!l.kind_column) {
        value = "(SELECT p.fif_id FROM fifas p WHERE p.fif_id_old = fifas." + q(col_old) + ")";
    } else {
        std::string cases;
        for (const LineKind& k : *l.kinds) {
            const std::string old_key = std::string(k.key) + "_old";
            if (!tk::laukas(s, k.table, old_key)) continue;
            cases += " WHEN fifas." + q(l.kind_column) + " = '" + k.kind + "' THEN (SELECT d." + q(k.key) + " FROM " +
                     q(k.table) + " d WHERE d." + q(old_key) + " = fifas." + q(col_old) + ")";
        }
        value = cases.empty() ? "NULL" : "CASE" + cases + " END";
    }
    bool done = s.unit([&] {
        for (std::string_view index : l.drop)
            if (tk::indeksas(s, "fifas", index) && s.exec("DROP INDEX fifas." + q(index))) return;
        if (!tk::laukas(s, "fifas", col_old)) {
            if (s.exec("ALTER TABLE fifas ADD " + q(col_old) + " char(10) COLLATE Lithuanian_CI_AS NULL")) return;
            if (s.exec("UPDATE fifas SET " + q(col_old) + " = " + q(col))) return;
        }
        // Texts that are no number are kept in <column>_old; cleared, they cannot stop the change.
        if (s.exec("UPDATE fifas SET " + q(col) + " = NULL WHERE LTRIM(RTRIM(" + q(col) + ")) LIKE '%[^0-9]%' OR LEN(LTRIM(RTRIM(" +
                   q(col) + "))) > 9"))
            return;
        if (s.exec("ALTER TABLE fifas ALTER COLUMN " + q(col) + " int NULL")) return;
        if (!l.kind_column) {
            if (index_old_keys(s, "fifas", "fif_id_old")) made.push_back({"fifas", "fif_id_old"});
        } else {
            for (const LineKind& k : *l.kinds) {
                const std::string old_key = std::string(k.key) + "_old";
                if (tk::laukas(s, k.table, old_key) && index_old_keys(s, k.table, old_key)) made.push_back({k.table, old_key});
                if (s.unit_failed()) return;
            }
        }
        if (s.unit_failed() || s.exec("UPDATE fifas SET " + q(col) + " = " + value)) return;
        for (const Lookup& m : made)
            if (s.exec("DROP INDEX " + q(m.table) + "." + q(m.old_key))) return;
        s.exec("CREATE INDEX " + q(col) + " ON fifas (" + q(col) + ")");
    });
    if (!done) return;
    long long lost = s.count("SELECT COUNT(*) FROM fifas WHERE " + q(col) + " IS NULL AND LTRIM(RTRIM(" + q(col_old) +
                             ")) <> ''");
    if (lost > 0)
        s.say("Sluoksniu, kuriu " + col + " eilutes nerasta: " + std::to_string(lost) + " (sena reiksme lauke " + col_old +
              ")");
}

// The item link: a layer whose item no longer exists would make the foreign key fail; such layers
// stop the upgrade before it, named by their items, and nothing is deleted. Tried on every run.
void item_link(Step& s) {
    const std::string name = tk::fk_rule_name("fifas", "prekes", "fif_pre_id");
    std::string other = tk::fk1(s, "fifas", "fif_pre_id");
    if (!tk::trim(other).empty() && !tk::iequal(tk::trim(other), name))
        s.exec("ALTER TABLE fifas DROP CONSTRAINT " + q(tk::trim(other)));
    if (!tk::lentele(s, "fifas") || tk::forenkey(s, "fifas", "fif_pre_id", "prekes", "pre_id")) return;
    constexpr const char* kOrphans = "FROM fifas f WHERE f.fif_pre_id IS NOT NULL AND NOT EXISTS "
                                     "(SELECT 1 FROM prekes p WHERE p.pre_id = f.fif_pre_id)";
    long long orphans = s.count(std::string("SELECT COUNT(*) ") + kOrphans);
    if (orphans > 0) {
        std::string items;
        db::ResultSet r = s.query(std::string("SELECT DISTINCT TOP 20 RTRIM(f.fif_pre_id) AS pre ") + kOrphans + " ORDER BY 1");
        for (const db::Row& row : r.rows) items += (items.empty() ? "" : ", ") + row[0].text();
        throw ui::Stop("FIFO sluoksnių, kurių prekių nėra: " + std::to_string(orphans) + " (prekės " + items +
                       (r.size() == 20 ? ", ..." : "") + "). Raktas " + name +
                       " nesukurtas, niekas neištrinta; sutvarkius šiuos sluoksnius, atnaujinimas tęsiamas nuo šios "
                       "versijos");
    }
    if (tk::add_foreign_key(s, "fifas", "fif_pre_id", "prekes", "pre_id", name))
        throw ui::Stop("Nepavyko sukurti rakto " + name + "; atnaujinimas tęsiamas nuo šios versijos");
}

}  // namespace

void versija_477(Step& s) {
    s.begin("2016.10.20");
    // The indexes give way to the conversion of the key; once the key is int they are the layout
    // that steps 4.78 and 4.79 make, which a run of this step again leaves as it is.
    const bool converting = tk::lauko_tipas(s, "fifas", "fif_id") != "int";
    if (converting && tk::indeksas(s, "fifas", "fif_id") && !tk::indeksaspk(s, "fifas", "fif_id")) {
        s.say("trinamas indeksas FIF_ID");
        s.exec("DROP INDEX fifas.fif_id");
    }
    if (converting && tk::indeksas(s, "fifas", "fif_pre_id")) {
        s.say("trinamas indeksas FIF_PRE_ID");
        s.exec("DROP INDEX fifas.fif_pre_id");
    }
    convert_key(s, "fifas", "fif_id");
    if (!tk::indeksas(s, "fifas", "fif_pre_id")) {
        s.say("Pridedamas FIFAS lentelei indeksas fifas.fif_pre_id");
        s.exec("CREATE NONCLUSTERED INDEX fif_pre_id ON fifas (fif_pre_id)");
    }
    for (const LayerLink& l : {LayerLink{"fif_fif_id", nullptr, nullptr, {"fifas_idx14", "fif_fif_id"}},
                               LayerLink{"fif_gime_iskur_id", "fif_gime_iskur", &kSources, {"fif_gime_iskur_id"}},
                               LayerLink{"fif_kur_id", "fif_kur", &kConsumers, {"fifas_idx10", "fif_kur_id"}},
                               LayerLink{"fif_iskur_id", "fif_iskur", &kSources, {"fifas_idx2", "fif_iskur_id"}}})
        convert_link(s, l);
    item_link(s);
    s.run_script("\\sql\\p_fifas1_477.sql");
    s.run_script("\\sql\\p_fifas1_1_477.sql");
}

}  // namespace upgrade
