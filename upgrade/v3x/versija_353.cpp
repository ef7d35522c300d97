// Every posted document carries the number of its journal entry and every journal row the kind of
// its document; the journal's nine link columns go. Receipts get their posting template, templates
// a per-day summing flag and a document-number rule per line; the cash-register payments rights.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/probes.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

// A posted header table, its journal-number column, its key and the journal's link column to it.
struct Header {
    const char *table, *column, *key, *link;
};
const Header kHeaders[] = {
    {"pardavimai_h", "parh_bz_nr", "parh_id", "bz_parh_id"},
    {"pardavimaig_h", "pargh_bz_nr", "pargh_id", "bz_pargh_id"},
    {"pirkimai_h", "pirh_bz_nr", "pirh_id", "bz_pirh_id"},
    {"pirkimaig_h", "pirgh_bz_nr", "pirgh_id", "bz_pirgh_id"},
    {"servisas_h", "serh_bz_nr", "serh_id", "bz_serh_id"},
    {"mokejimai_h", "mokh_bz_nr", "mokh_id", "bz_mokh_id"},
    {"pos_h", "posh_bz_nr", "posh_id", "bz_posh_id"},
};

// Kind codes of journal rows by link, in the order they are written: a row with several links
// ends with the later code.
const std::pair<const char*, const char*> kKinds[] = {
    {"PAR", "bz_parh_id"}, {"PAG", "bz_pargh_id"}, {"PIR", "bz_pirh_id"}, {"PIG", "bz_pirgh_id"},
    {"SER", "bz_serh_id"}, {"MOK", "bz_mokh_id"},  {"POS", "bz_posh_id"},
};

// The link columns in the order they are dropped, the legacy index and the constraints over each.
struct Link {
    const char *column, *legacy_index;
    std::vector<const char*> constraints;
};
const std::vector<Link> kLinks = {
    {"bz_parh_id", "Bzurnalas_IDX4", {"bzurnalas_fk"}},
    {"bz_pargh_id", "Bzurnalas_IDX6", {"bzurnalas_fk3"}},
    {"bz_pirh_id", "Bzurnalas_IDX3", {"fk_bzurnalas_pirkimai_h"}},
    {"bz_pirgh_id", "Bzurnalas_IDX5", {"fk_bzurnalas_pirkimai_h", "bzurnalas_fk2"}},
    {"bz_serh_id", "Bzurnalas_IDX5", {"fk_bzurnalas_servisas_h_bz_serh_id"}},
    {"bz_mokh_id", "Bzurnalas_IDX7", {"fk_bzurnalas_mokejimai_h"}},
    {"bz_mokh_mokh_id", "Bzurnalas_IDX7", {"fk_bzurnalas_mokejimai_h"}},
    {"bz_posh_id", "Bzurnalas_IDX5", {"fk_bzurnalas_pos_h_bz_posh_id"}},
    {"bz_mav_id", "ix_bzurnalas", {"fk_bzurnalas_mok_avansas_bz_mav_id"}},
};

// Templates whose lines take the number rule of their side (2 for side 2, 1 for side 1).
const char* const kPaymentTemplates[] = {"op_kasa", "op_bank", "op_darb", "op_pos"};
const char* const kTransferTemplates[] = {"ban_kas", "kas_ban", "kas_dar", "dar_kas", "dar_ban",
                                          "ban_dar", "kas_pos", "ban_pos", "dar_pos", "avp_kasa",
                                          "avp_ban", "avp_darb", "kitisl120", "kitisl220", "kitisl320"};
// Templates every line of which takes rule 1, one statement per group.
const std::vector<std::vector<const char*>> kDocumentTemplates = {
    {"pard", "Pardbepvm", "Pardpos", "Pardk"},
    {"pirk", "Pirkbepvm", "Pirk.pos"},
    {"pirk.G", "Pirk.G!PVM"},
    {"Pard.G", "Pard.G!PVM", "Pard.G.POS"},
    {"Serv"},
};

// "id IN (?t0, ?t1 ...)" over the ids, compared without regard to case, with its parameters.
std::string ids_in(const std::vector<const char*>& ids, db::Params& params) {
    std::string sql = "UPPER(aopd_aoph_id) IN (";
    for (size_t i = 0; i < ids.size(); ++i) {
        std::string name = "t" + std::to_string(i);
        sql += (i ? ", UPPER(?" : "UPPER(?") + name + ")";
        params.push_back({name, std::string(ids[i])});
    }
    return sql + ")";
}

void side_rules(Step& s, const std::vector<const char*>& ids) {
    for (int side : {2, 1}) {
        db::Params p{{"side", int64_t(side)}};
        std::string where = ids_in(ids, p);
        s.exec("UPDATE autooperacijos_d SET aopd_numeris = ?side WHERE aopd_hiddet = ?side AND " + where, p);
    }
}

// Each header gets the number of one journal row linked to it. Where the journal has its link
// column, the headers whose rows all carry one number take it in one pass over the journal, and
// only the few posted under several numbers ask the journal one by one for any one of their rows,
// as the whole fill did before; every header gets what the row-by-row fill gives it. Without the
// link column the fill fails as it always has: once, with its dialog; the column then stays with
// its values null, as there is no link to lose.
void fill_journal_number(Step& s, const Header& h) {
    const std::string table = db::quote_ident(h.table), column = db::quote_ident(h.column),
                      key = db::quote_ident(h.key), link = db::quote_ident(h.link);
    const std::string one_by_one = "UPDATE " + table + " SET " + column + " = (SELECT TOP 1 bz_nr FROM bzurnalas WHERE " +
                                   link + " = " + table + "." + key + ")";
    if (!tk::laukas(s, "bzurnalas", h.link)) {
        tk::Tolerated nothing_to_lose(s);
        s.exec(one_by_one);
        return;
    }
    const std::string linked = "SELECT " + link + " AS link, MIN(bz_nr) AS nr FROM bzurnalas WHERE " + link +
                               " IS NOT NULL GROUP BY " + link + " HAVING ";
    if (s.exec("UPDATE h SET " + column + " = j.nr FROM " + table + " h JOIN (" + linked +
               "MIN(bz_nr) = MAX(bz_nr)) j ON j.link = h." + key))
        return;
    s.exec(one_by_one + " WHERE " + key + " IN (SELECT link FROM (" + linked + "MIN(bz_nr) <> MAX(bz_nr)) m)");
}

// The kind code of every linked journal row, the last kind in the order of the list where a row
// has several links: one pass where the journal has every link column, else one update per kind,
// each failing on its own where its column is missing (the rows of that kind keep no code, and the
// others get theirs).
void fill_kinds(Step& s) {
    bool present[std::size(kKinds)], all = true;
    for (size_t i = 0; i < std::size(kKinds); ++i) all = (present[i] = tk::laukas(s, "bzurnalas", kKinds[i].second)) && all;
    if (!all) {
        for (size_t i = 0; i < std::size(kKinds); ++i) {
            const auto& [kind, link] = kKinds[i];
            std::optional<tk::Tolerated> nothing_to_lose;
            if (!present[i]) nothing_to_lose.emplace(s);
            s.exec(std::string("UPDATE bzurnalas SET bz_tipas = ?kind WHERE ") + db::quote_ident(link) + " IS NOT NULL",
                   {{"kind", std::string(kind)}});
        }
        return;
    }
    std::string cases, any;
    db::Params params;
    for (size_t i = std::size(kKinds); i-- > 0;) {
        const auto& [kind, link] = kKinds[i];
        std::string name = "k" + std::to_string(i);
        cases += " WHEN " + db::quote_ident(link) + " IS NOT NULL THEN ?" + name;
        any += std::string(any.empty() ? "" : " OR ") + db::quote_ident(link) + " IS NOT NULL";
        params.push_back({name, std::string(kind)});
    }
    s.exec("UPDATE bzurnalas SET bz_tipas = CASE" + cases + " END WHERE " + any, params);
}

void drop_link(Step& s, const Link& l) {
    if (!tk::lentele(s, "bzurnalas") || !tk::laukas(s, "bzurnalas", l.column)) return;
    s.say(on_table(text::kDropColumn, l.column, "bzurnalas"));
    if (tk::indeksas(s, "bzurnalas", l.legacy_index))
        s.exec(std::string("DROP INDEX bzurnalas.") + db::quote_ident(l.legacy_index));
    if (tk::indeksas(s, "bzurnalas", l.column)) s.exec(std::string("DROP INDEX bzurnalas.") + db::quote_ident(l.column));
    for (const char* c : l.constraints)
        if (tk::fk(s, c)) s.exec(std::string("ALTER TABLE bzurnalas DROP CONSTRAINT ") + db::quote_ident(c));
    s.exec(std::string("ALTER TABLE bzurnalas DROP COLUMN ") + db::quote_ident(l.column));
}

}  // namespace

void versija_353(Step& s) {
    s.begin("2014.04.25");
    s.exec("UPDATE pos_h SET posh_aoph_id = 'op_pos' WHERE posh_aoph_id IS NULL AND (posh_parh_id IS NOT NULL "
           "OR posh_pargh_id IS NOT NULL OR posh_pirh_id IS NOT NULL OR posh_serh_id IS NOT NULL)");
    s.exec("UPDATE pos_h SET posh_aoph_id = 'op_pos' WHERE posh_aoph_id IS NOT NULL AND NOT EXISTS "
           "(SELECT 1 FROM autooperacijos_h WHERE aoph_id = pos_h.posh_aoph_id)");
    s.exec("UPDATE h SET posh_kln_id = d.parh_kln_id FROM pos_h h JOIN pardavimai_h d ON d.parh_id = h.posh_parh_id "
           "WHERE h.posh_kln_id IS NULL");

    s.add_column("autooperacijos_h", "aoph_sumuoti", "int", "0");
    // One unit with the addition: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("autooperacijos_d", "aopd_numeris", "int", "0")) return;
        side_rules(s, {std::begin(kPaymentTemplates), std::end(kPaymentTemplates)});
        side_rules(s, {std::begin(kTransferTemplates), std::end(kTransferTemplates)});
        for (const auto& group : kDocumentTemplates) {
            db::Params p;
            std::string where = ids_in(group, p);
            s.exec("UPDATE autooperacijos_d SET aopd_numeris = 1 WHERE " + where, p);
        }
    });
    s.add_column("autooperacijos_d", "aopd_numeris_pav", "char(50)", "''");

    // Each fill is one unit with its column's addition: the next run looks for the column alone. A
    // fill that failed leaves its column out (and so its index), for the next run to add and fill.
    bool filled = true;
    for (const Header& h : kHeaders) {
        if (s.unit([&] {
                if (s.add_column(h.table, h.column, "char(20)", "", {.fill_nulls = false})) fill_journal_number(s, h);
            }))
            s.add_index(h.table, h.column);
        else
            filled = false;
    }
    s.run_script("\\sql\\f_perkelta_353.sql");

    if (s.unit([&] {
            if (s.add_column("bzurnalas", "bz_tipas", "char(3)", "", {.fill_nulls = false})) fill_kinds(s);
        }))
        s.add_index("bzurnalas", "bz_tipas");
    else
        filled = false;

    // The link columns are all the journal knows of its documents until the fills have written the
    // numbers and kinds: with a fill failed they stay, and so does the step.
    if (filled)
        for (const Link& l : kLinks) drop_link(s, l);
    else
        s.leave_due("the journal numbers of the documents or the kinds of the journal rows could not be written "
                    "(see its dialog), so the old journal keeps its link columns; the next run writes them");

    s.run_script("\\sql\\p_nraktai2_352.sql");
    s.run_script("\\sql\\p_nraktai_352.sql");

    s.register_group("mok_pos", "Mokėjimai per EKA(POS)", "");
    s.register_right("menu_mok_mok4", "Menu->Mokejimai->EKA(POS)", "menu.mok");
    s.register_right("pos_tr", "EKA(POS) -> Trinti", "mok_pos");
    s.register_right("pos_sp", "EKA(POS) -> Spausdinti", "mok_pos");
    s.register_right("pos_bz1", "EKA(POS) -> įdėti BZ", "mok_pos");
    s.register_right("pos_bz0", "EKA(POS) -> išimti BZ", "mok_pos");
}

}  // namespace upgrade
