// The two-level journal: its tables, the links of ten kinds of documents to its entries and the
// server objects its routines call; the old single-table journal converted into it; posting
// templates for sales posted without one, and the sales of summary entries posted again one by one;
// three print templates; the change-history triggers, now on the journal too.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/decimal.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "toolkit/text.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v5x/journal_steps.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kEntries =
    "CREATE TABLE bzurnalas_h (bzh_id int IDENTITY (1, 1) NOT NULL, bzh_nr int NULL DEFAULT (0), bzh_data datetime NULL, "
    "bzh_kln_id char(10) COLLATE Lithuanian_CI_AS NULL, bzh_spl_d char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "bzh_debetas numeric(14,4) NULL DEFAULT (0), bzh_spl_k char(20) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "bzh_kreditas numeric(14,4) NULL DEFAULT (0), bzh_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "bzh_idata datetime NULL, bzh_rdata datetime NULL, bzh_ivede char(10) NULL, bzh_koregavo char(10) NULL) ON [PRIMARY]";

constexpr const char* kRows =
    "CREATE TABLE bzurnalas_d (bzd_id int IDENTITY (1, 1) NOT NULL, bzd_bzh_id int NOT NULL, "
    "bzd_spl_id char(15) COLLATE Lithuanian_CI_AS NULL, bzd_dar_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "bzd_eka_id char(20) COLLATE Lithuanian_CI_AS NULL, bzd_rekb_id int NULL, "
    "bzd_obj_id char(10) COLLATE Lithuanian_CI_AS NULL, bzd_dok_nr char(80) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "bzd_turinys char(254) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), bzd_debetas numeric(14,4) NULL DEFAULT (0), "
    "bzd_kreditas numeric(14,4) NULL DEFAULT (0), bzd_sudengimas int NULL DEFAULT (0), "
    "bzd_tipas char(3) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), bzd_kln_poz int NULL DEFAULT (0), "
    "bzd_parh_id int NULL, bzd_pargh_id int NULL, bzd_serh_id int NULL, bzd_pirh_id int NULL, bzd_pirgh_id int NULL, "
    "bzd_nurh_id int NULL, bzd_amoh_id char(10) COLLATE Lithuanian_CI_AS NULL, bzd_mokh_id int NULL, "
    "bzd_posh_id int NULL, bzd_mav_id int NULL, bzd_sys2015 char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "bzd_idata datetime NULL, bzd_rdata datetime NULL, bzd_ivede char(10) NULL, bzd_koregavo char(10) NULL) "
    "ON [PRIMARY]";

struct Ref {
    const char *column, *table, *key;
};

// The rows' references to their catalogues and source documents, in the order they are keyed.
const std::vector<Ref> kRowKeys = {
    {"bzd_bzh_id", "bzurnalas_h", "bzh_id"},   {"bzd_spl_id", "splanas", "spl_id"},
    {"bzd_dar_id", "darbuotojai", "dar_id"},   {"bzd_eka_id", "eka", "eka_id"},
    {"bzd_rekb_id", "rek_bankai", "rekb_id"},  {"bzd_obj_id", "objektai", "obj_id"},
    {"bzd_parh_id", "pardavimai_h", "parh_id"}, {"bzd_pargh_id", "pardavimaig_h", "pargh_id"},
    {"bzd_serh_id", "servisas_h", "serh_id"},  {"bzd_pirh_id", "pirkimai_h", "pirh_id"},
    {"bzd_pirgh_id", "pirkimaig_h", "pirgh_id"}, {"bzd_nurh_id", "nurasymai_h", "nurh_id"},
    {"bzd_amoh_id", "amortizacija_h", "amoh_id"}, {"bzd_mokh_id", "mokejimai_h", "mokh_id"},
    {"bzd_posh_id", "pos_h", "posh_id"},       {"bzd_mav_id", "mok_avansas", "mav_id"},
};

const std::vector<const char*> kRowIndexes = {
    "bzd_bzh_id",  "bzd_spl_id",   "bzd_dar_id",  "bzd_eka_id",   "bzd_rekb_id",  "bzd_obj_id",  "bzd_sudengimas", "bzd_tipas",
    "bzd_kln_poz", "bzd_sys2015",  "bzd_debetas", "bzd_kreditas", "bzd_parh_id",  "bzd_pargh_id", "bzd_serh_id",   "bzd_pirh_id",
    "bzd_pirgh_id", "bzd_nurh_id", "bzd_amoh_id", "bzd_mokh_id",  "bzd_posh_id",  "bzd_mav_id"};

// The documents of the ten kinds: their header, key, link to the entry, entry number and client
// (none for write-offs and depreciation documents), the kind of their journal rows and the rows'
// link column.
struct DocumentKind {
    const char *tipas, *table, *p, *row_link;
    bool client;
};
const std::vector<DocumentKind> kKinds = {
    {"PAR", "pardavimai_h", "parh", "bzd_parh_id", true},  {"PAG", "pardavimaig_h", "pargh", "bzd_pargh_id", true},
    {"SER", "servisas_h", "serh", "bzd_serh_id", true},    {"PIR", "pirkimai_h", "pirh", "bzd_pirh_id", true},
    {"PIG", "pirkimaig_h", "pirgh", "bzd_pirgh_id", true}, {"NUR", "nurasymai_h", "nurh", "bzd_nurh_id", false},
    {"AMO", "amortizacija_h", "amoh", "bzd_amoh_id", false}, {"MOK", "mokejimai_h", "mokh", "bzd_mokh_id", true},
    {"POS", "pos_h", "posh", "bzd_posh_id", true},         {"AVA", "mok_avansas", "mav", "bzd_mav_id", true},
};

std::string col(const DocumentKind& k, std::string_view c) { return std::string(k.p) + "_" + std::string(c); }

// --- The tables and the links --------------------------------------------------------------------

// Whether a key from table.column to ref_table.ref_key can be made: the referred column exists with
// the column's type and width.
bool same_type(Step& s, std::string_view table, std::string_view column, std::string_view ref_table,
               std::string_view ref_key) {
    tk::Session& t = s.session();
    const std::string type = tk::lauko_tipas(t, ref_table, ref_key);
    return !type.empty() && tk::lower(type) == tk::lower(tk::lauko_tipas(t, table, column)) &&
           tk::lauko_plotis(t, ref_table, ref_key) == tk::lauko_plotis(t, table, column);
}

void create_journal(Step& s) {
    // A table and the keys and indexes made with it are one unit: a run killed in between makes the
    // table again whole.
    // (Once a statement of the unit failed, nothing more of it is tried.)
    s.unit([&] {
        if (!s.create_table("bzurnalas_h", kEntries)) return;
        s.add_primary_key("bzurnalas_h", "bzh_id");
        for (const char* c : {"bzh_kln_id", "bzh_data", "bzh_nr", "bzh_sys2015"})
            if (!s.unit_failed()) s.add_index("bzurnalas_h", c);
        if (!s.unit_failed()) s.add_foreign_key("bzurnalas_h", "bzh_kln_id", "klientai", "kln_id");
    });
    // A key that the server must refuse (the referred key missing, or of another type than the
    // row's column: the advances keep their character key) would take the new table down with it
    // inside the unit; it is tried after the unit, where its refusal shows and the table stays.
    std::vector<Ref> refused;
    bool made = false;
    s.unit([&] {
        if (!s.create_table("bzurnalas_d", kRows)) return;
        made = true;
        s.add_primary_key("bzurnalas_d", "bzd_id");
        for (const char* c : kRowIndexes)
            if (!s.unit_failed()) s.add_index("bzurnalas_d", c);
        for (const Ref& r : kRowKeys) {
            if (s.unit_failed()) break;
            if (!same_type(s, "bzurnalas_d", r.column, r.table, r.key)) refused.push_back(r);
            else s.add_foreign_key("bzurnalas_d", r.column, r.table, r.key);
        }
    });
    if (made && tk::lentele(s.session(), "bzurnalas_d"))
        for (const Ref& r : refused) s.add_foreign_key("bzurnalas_d", r.column, r.table, r.key);
    for (const DocumentKind& k : kKinds) {
        const std::string link = col(k, "bzh_id");
        s.add_column(k.table, ColumnDef{link, "int"});
        s.add_index(k.table, link);
        s.add_foreign_key(k.table, link, "bzurnalas_h", "bzh_id");
    }
}

// --- The conversion of the old journal ----------------------------------------------------------

// An old journal number that can become an entry number: a whole number of at most nine digits, so
// that the numbers a split gives out above it are integers too.
std::string whole(std::string_view number) {
    const std::string t = "LTRIM(RTRIM(" + std::string(number) + "))";
    return "(" + t + " <> '' AND " + t + " NOT LIKE '%[^0-9]%' AND LEN(" + t + ") <= 9)";
}

// The scratch column of the conversion that holds a row's document of a kind: the key as it is an
// integer, or as text for depreciation documents (whose rows keep the text) and advances (whose
// key may still be text).
std::string scratch(std::string_view tipas) { return tipas == "AMO" ? "dok_amo" : tipas == "AVA" ? "dok_mav" : "dok_id"; }

// The tag of a converted row (and of the entry it opens): the old row's key. Only the conversion
// writes tags of digits alone, so a number whose rows' tags are found in either table has been
// converted, also after its rows were posted again elsewhere or its entry was merged into another.
std::string tag(std::string_view key) { return "LTRIM(RTRIM(CAST(" + std::string(key) + " AS varchar(10))))"; }

// The matching queries of a kind, in order: each the condition on its header h for the row x (an
// old row in #bz_eil joined with its source b), the entry's client being x.g (null without one).
struct Matching {
    const char* tipas;
    std::vector<std::string> queries;
    bool clears;  // a row no query links loses its kind
};

std::vector<Matching> matchings() {
    const std::string number = "h.{p}_bz_nr = x.nr_tekstas";
    const std::string client = " AND h.{p}_kln_id = ISNULL(x.g, '')";
    // A payment's client counts only when the entry has one.
    const std::string mok_client = " AND (x.g IS NULL OR h.mokh_kln_id = x.g)";
    return {
        {"PAR", {number + client}, false},
        {"PAG", {number + client}, false},
        {"PIG", {number + client}, false},
        {"AVA", {number + client}, false},
        {"SER", {number + client, number}, true},
        {"PIR", {number + client, number + client + " AND RTRIM(h.pirh_serija) + ' ' + RTRIM(h.pirh_sf_nr) = b.bz_dok_nr"}, true},
        {"NUR", {number}, false},
        {"AMO", {number}, false},
        {"POS", {number + client, number}, false},
        {"MOK",
         {number + mok_client, number + " AND h.mokh_spl_id = b.bz_spl_id" + mok_client, number,
          number + " AND h.mokh_rekb_id = b.bz_rekb_id AND h.mokh_spl_id = b.bz_spl_id" + mok_client,
          number + " AND h.mokh_dar_id = b.bz_dar_id",
          number + " AND ROUND(h.mokh_pajamos + h.mokh_islaidos, 1) = ROUND(b.bz_kreditas + b.bz_debetas, 1)",
          number + " AND h.mokh_kln_id = b.bz_kln_id",
          "RTRIM(h.mokh_serija) + RTRIM(h.mokh_nr) = b.bz_dok_nr AND h.mokh_kln_id = b.bz_kln_id"},
         true},
    };
}

std::string with_prefix(std::string text, std::string_view p) {
    for (size_t at = text.find("{p}"); at != std::string::npos; at = text.find("{p}")) text.replace(at, 3, p);
    return text;
}

const DocumentKind& kind_of(std::string_view tipas) {
    for (const DocumentKind& k : kKinds)
        if (tipas == k.tipas) return k;
    throw std::logic_error("no document kind " + std::string(tipas));
}

// Converts the old journal's numbers that are not converted yet, in one unit: every row of a number
// becomes a row of an entry of that number, one entry per client (the greatest client keeps the
// number, every further one takes the next number above all in use, rows without a client join the
// last); each row is linked to its document where exactly one matches, and each document header to
// the entry of its number and client. Numbers that are no whole numbers, and numbers with a row that
// names a client, account, employee, cash register, bank account or cost object its catalogue lacks,
// stay in the old journal only, counted on the console; nothing of the two-level journal is cleared.
void convert_old_journal(Step& s) {
    const std::string converted =
        "SELECT c.bz_nr FROM bzurnalas c WHERE c.bz_nr IS NOT NULL AND (EXISTS (SELECT 1 FROM bzurnalas_d d WHERE "
        "d.bzd_sys2015 = " + tag("c.bz_id") + ") OR EXISTS (SELECT 1 FROM bzurnalas_h e WHERE e.bzh_sys2015 = " +
        tag("c.bz_id") + "))";
    db::ResultSet numbers = s.query("SELECT COUNT(DISTINCT bz_nr) AS n FROM bzurnalas WHERE " + whole("bz_nr") +
                                    " AND bz_nr NOT IN (" + converted + ")");
    s.say("Perkeliams bendras zurnalas i lentele BZURNALAS_H");
    s.say("");
    const long long count = numbers.empty() ? 0 : numbers.rows[0][0].integer();

    db::ResultSet odd = s.query("SELECT COUNT(DISTINCT bz_nr) AS n, COUNT(*) AS eil FROM bzurnalas WHERE bz_nr IS NOT NULL AND "
                                "NOT " + whole("bz_nr"));
    long long refused_numbers = 0, refused_rows = 0;
    bool done = s.unit([&] {
        s.exec("SELECT b.bz_id, " + tag("b.bz_id") + " AS zyme, b.bz_nr AS nr_tekstas, "
               "CAST(CASE WHEN " + whole("b.bz_nr") + " THEN LTRIM(RTRIM(b.bz_nr)) END AS int) AS nr, "
               "CAST(NULLIF(b.bz_kln_id, '') AS char(10)) AS kln, CAST(NULL AS char(10)) AS g, CAST(NULL AS varchar(10)) AS g_zyme, "
               "CAST(NULL AS int) AS g_eile, b.bz_tipas AS tipas, "
               "CAST(NULL AS int) AS dok_id, CAST(NULL AS char(10)) AS dok_amo, CAST(NULL AS varchar(10)) AS dok_mav INTO #bz_eil "
               "FROM bzurnalas b "
               "WHERE " + whole("b.bz_nr") + " AND b.bz_nr NOT IN (" + converted + ")");
        // A number with a row that its catalogues refuse stays whole in the old journal.
        s.exec("SELECT DISTINCT x.nr_tekstas INTO #bz_atmesti FROM #bz_eil x JOIN bzurnalas b ON b.bz_id = x.bz_id WHERE "
               "(x.kln IS NOT NULL AND NOT EXISTS (SELECT 1 FROM klientai c WHERE c.kln_id = x.kln)) OR "
               "(NULLIF(b.bz_spl_id, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM splanas c WHERE c.spl_id = b.bz_spl_id)) OR "
               "(NULLIF(b.bz_dar_id, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM darbuotojai c WHERE c.dar_id = b.bz_dar_id)) OR "
               "(NULLIF(b.bz_eka_id, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM eka c WHERE c.eka_id = b.bz_eka_id)) OR "
               "(NULLIF(b.bz_rekb_id, 0) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM rek_bankai c WHERE c.rekb_id = b.bz_rekb_id)) OR "
               "(NULLIF(b.bz_obj_id, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM objektai c WHERE c.obj_id = b.bz_obj_id))");
        db::ResultSet refused =
            s.query("SELECT COUNT(DISTINCT x.nr_tekstas) AS n, COUNT(*) AS eil FROM #bz_eil x WHERE x.nr_tekstas IN "
                    "(SELECT nr_tekstas FROM #bz_atmesti)");
        if (!refused.empty()) refused_numbers = refused.rows[0][0].integer(), refused_rows = refused.rows[0][1].integer();
        s.exec("DELETE FROM #bz_eil WHERE nr_tekstas IN (SELECT nr_tekstas FROM #bz_atmesti)");

        // The entries: per number, one per client in descending order; rows without a client join
        // the last, the smallest client's (one entry without a client when no row has one).
        s.exec("UPDATE #bz_eil SET g = kln WHERE kln IS NOT NULL");
        s.exec("UPDATE x SET g = m.g FROM #bz_eil x JOIN (SELECT nr_tekstas, MIN(kln) AS g FROM #bz_eil GROUP BY nr_tekstas) m "
               "ON m.nr_tekstas = x.nr_tekstas WHERE x.kln IS NULL");
        s.exec("SELECT nr_tekstas, MIN(nr) AS nr, g, MIN(CASE WHEN kln IS NOT NULL OR g IS NULL THEN bz_id END) AS atidaro, "
               "ROW_NUMBER() OVER (PARTITION BY nr_tekstas ORDER BY g DESC) AS eile INTO #bz_gr0 FROM #bz_eil "
               "GROUP BY nr_tekstas, g");
        // The greatest client keeps the number; every further client takes the next number above the
        // largest in either journal, numbers in ascending order and clients in descending order.
        db::Value base = s.scalar(
            "SELECT CASE WHEN ISNULL(o.nr, 0) > ISNULL(n.nr, 0) THEN ISNULL(o.nr, 0) ELSE ISNULL(n.nr, 0) END FROM "
            "(SELECT MAX(CAST(CASE WHEN " + whole("bz_nr") + " THEN LTRIM(RTRIM(bz_nr)) END AS int)) AS nr FROM bzurnalas) o "
            "CROSS JOIN (SELECT MAX(bzh_nr) AS nr FROM bzurnalas_h) n");
        s.exec("SELECT nr_tekstas, g, atidaro, " + tag("atidaro") + " AS zyme, eile, CASE WHEN eile = 1 THEN nr ELSE "
               "?base + ROW_NUMBER() OVER (PARTITION BY CASE WHEN eile = 1 THEN 0 ELSE 1 END ORDER BY nr, nr_tekstas, eile) "
               "END AS nr_naujas INTO #bz_gr FROM #bz_gr0",
               {{"base", base.is_null() ? int64_t(0) : base.integer()}});
        // Each row knows its entry by the tag of the row that opens it. (A number without clients has
        // only its entry without one, so no client group compares with an empty one.)
        s.exec("UPDATE x SET g_zyme = g.zyme, g_eile = g.eile FROM #bz_eil x JOIN #bz_gr g ON g.nr_tekstas = x.nr_tekstas AND "
               "ISNULL(g.g, '') = ISNULL(x.g, '')");

        // The documents: the first query of the row's kind that finds exactly one gives the link.
        for (const Matching& m : matchings()) {
            const DocumentKind& k = kind_of(m.tipas);
            const std::string id_column = scratch(m.tipas);
            const std::string id = id_column == "dok_id" ? "MIN(h." + col(k, "id") + ")"
                                                         : "CAST(MIN(h." + col(k, "id") + ") AS varchar(10))";
            for (const std::string& q : m.queries)
                s.exec("UPDATE t SET " + id_column + " = m.id FROM #bz_eil t JOIN (SELECT x.bz_id, " + id + " AS id FROM #bz_eil x JOIN bzurnalas b ON b.bz_id = x.bz_id JOIN " + k.table + " h ON " +
                           with_prefix(q, k.p) + " WHERE x.tipas = ?k AND x." + id_column + " IS NULL GROUP BY x.bz_id "
                           "HAVING COUNT(*) = 1) m ON m.bz_id = t.bz_id",
                       {{"k", std::string(m.tipas)}});
            if (m.clears)
                s.exec("UPDATE #bz_eil SET tipas = '' WHERE tipas = ?k AND " + id_column + " IS NULL", {{"k", std::string(m.tipas)}});
        }

        // Entries and rows take their ids in the order the conversion goes through them, whatever order
        // the server would read its scratch tables in: the numbers in ascending order, each number's
        // entries greatest client first, each entry's rows one after another, greatest client first.
        s.exec("INSERT INTO bzurnalas_h (bzh_nr, bzh_data, bzh_kln_id, bzh_idata, bzh_ivede, bzh_rdata, bzh_koregavo, "
               "bzh_sys2015) SELECT g.nr_naujas, b.bz_data, g.g, b.bz_idata, b.bz_ivede, b.bz_rdata, b.bz_koregavo, g.zyme "
               "FROM #bz_gr g JOIN bzurnalas b ON b.bz_id = g.atidaro "
               "ORDER BY CAST(LTRIM(RTRIM(g.nr_tekstas)) AS int), g.nr_tekstas, g.eile");
        std::string links, picks;
        for (const DocumentKind& k : kKinds) {
            links += std::string(", ") + k.row_link;
            const std::string id = scratch(k.tipas);
            // The rows' advance link is a whole number: an advance whose key is none is named by
            // its entry's link alone.
            picks += std::string(", CASE WHEN x.tipas = '") + k.tipas + "' THEN " +
                     (id == "dok_mav" ? "CASE WHEN " + whole("x.dok_mav") + " THEN CAST(LTRIM(RTRIM(x.dok_mav)) AS int) END"
                                      : "x." + id) + " END";
        }
        // An empty catalogue value is no reference: it goes as null, as the keys take it.
        s.exec("INSERT INTO bzurnalas_d (bzd_bzh_id, bzd_spl_id, bzd_dar_id, bzd_dok_nr, bzd_turinys, bzd_debetas, "
               "bzd_kreditas, bzd_eka_id, bzd_rekb_id, bzd_sudengimas, bzd_kln_poz, bzd_obj_id, bzd_tipas" + links +
               ", bzd_idata, bzd_ivede, bzd_rdata, bzd_koregavo, bzd_sys2015) SELECT h.bzh_id, NULLIF(b.bz_spl_id, ''), "
               "NULLIF(b.bz_dar_id, ''), b.bz_dok_nr, b.bz_turinys, b.bz_debetas, b.bz_kreditas, NULLIF(b.bz_eka_id, ''), "
               "NULLIF(b.bz_rekb_id, 0), b.bz_sudengimas, b.bz_kln_poz, NULLIF(b.bz_obj_id, ''), x.tipas" + picks +
               ", b.bz_idata, b.bz_ivede, b.bz_rdata, b.bz_koregavo, x.zyme FROM #bz_eil x JOIN bzurnalas b ON "
               "b.bz_id = x.bz_id JOIN bzurnalas_h h ON h.bzh_sys2015 = x.g_zyme "
               "ORDER BY h.bzh_id, b.bz_kln_id DESC, b.bz_id");
        // The totals of the new entries, as the totals procedure makes them.
        s.exec("UPDATE h SET bzh_debetas = t.deb, bzh_kreditas = t.kred FROM bzurnalas_h h JOIN (SELECT d.bzd_bzh_id, "
               "ISNULL(SUM(d.bzd_debetas), 0) AS deb, ISNULL(SUM(d.bzd_kreditas), 0) AS kred FROM bzurnalas_d d JOIN "
               "bzurnalas_h e ON e.bzh_id = d.bzd_bzh_id JOIN #bz_gr g ON g.zyme = e.bzh_sys2015 GROUP BY d.bzd_bzh_id) t "
               "ON t.bzd_bzh_id = h.bzh_id");

        // The headers: every document of a kind whose number and client are an entry's, for each kind
        // a row of the entry holds; write-offs and depreciation documents by the number alone, to the
        // last entry of the number that holds one. A document linked already keeps its entry.
        for (const DocumentKind& k : kKinds) {
            const std::string link = col(k, "bzh_id"), number = col(k, "bz_nr");
            const db::Params p{{"k", std::string(k.tipas)}};
            const std::string update = "UPDATE d SET " + link + " = e.bzh_id FROM " + k.table + " d JOIN (";
            const std::string unlinked = " WHERE d." + link + " IS NULL";
            if (k.client) {
                const std::string entries = "SELECT DISTINCT x.nr_tekstas, x.g, h.bzh_id FROM #bz_eil x JOIN bzurnalas_h h ON "
                                            "h.bzh_sys2015 = x.g_zyme WHERE x.tipas = ?k";
                s.exec(update + entries + ") e ON e.nr_tekstas = d." + number + " AND e.g = d." + col(k, "kln_id") + unlinked, p);
                s.exec(update + entries + ") e ON e.nr_tekstas = d." + number + " AND e.g IS NULL AND d." + col(k, "kln_id") +
                           " IS NULL" + unlinked,
                       p);
            } else {
                s.exec(update + "SELECT x.nr_tekstas, h.bzh_id FROM (SELECT nr_tekstas, MAX(g_eile) AS eile FROM #bz_eil "
                                "WHERE tipas = ?k GROUP BY nr_tekstas) x JOIN #bz_gr g ON g.nr_tekstas = x.nr_tekstas AND "
                                "g.eile = x.eile JOIN bzurnalas_h h ON h.bzh_sys2015 = g.zyme) e ON e.nr_tekstas = d." + number +
                           unlinked,
                       p);
            }
        }
        for (const char* t : {"#bz_eil", "#bz_atmesti", "#bz_gr0", "#bz_gr"}) s.exec(std::string("DROP TABLE ") + t);
    });
    s.progress(count, done ? count : 0, true);
    s.end_progress();
    if (!odd.empty() && odd.rows[0][0].integer() > 0)
        s.say("Neperkelti BZ numeriai, kurie nera sveiki skaiciai: " + odd.rows[0][0].text() + ", ju eiluciu: " +
              odd.rows[0][1].text());
    if (done && refused_numbers > 0)
        s.say("Neperkelti BZ numeriai su kodais, kuriu nera kataloguose: " + std::to_string(refused_numbers) +
              ", ju eiluciu: " + std::to_string(refused_rows));
}

// --- Summary sale entries ------------------------------------------------------------------------

void give_sales_templates(Step& s) {
    for (const auto& [kind, perpos] : {std::pair{"pardpos", "parh_perpos = 1"}, {"pard", "parh_perpos <> 1"}})
        s.exec(std::string("UPDATE pardavimai_h SET parh_aoph_id = (SELECT TOP 1 aoph_id FROM autooperacijos_h WHERE "
                           "aoph_kas = ?k AND aoph_pagrindinis = 1) WHERE parh_bz_nr IS NOT NULL AND LTRIM(parh_bz_nr) <> '' "
                           "AND parh_aoph_id IS NULL AND ") + perpos,
               {{"k", std::string(kind)}});
}

// The debit and credit that the re-posting of a summary entry may move but must keep: the entry's
// rows and every row of its sales, their payments, advances and receipts.
struct Sums {
    db::Decimal net, turnover;
    bool operator==(const Sums&) const = default;
};
std::optional<Sums> sums(Step& s, const db::Value& entry, const std::string& sales) {
    // Each part by its own index; the union takes a row once.
    db::ResultSet r = s.query(
        "SELECT ISNULL(SUM(ISNULL(d.bzd_debetas, 0) - ISNULL(d.bzd_kreditas, 0)), 0) AS net, "
        "ISNULL(SUM(ABS(ISNULL(d.bzd_debetas, 0)) + ABS(ISNULL(d.bzd_kreditas, 0))), 0) AS apyvarta FROM bzurnalas_d d "
        "WHERE d.bzd_id IN (SELECT bzd_id FROM bzurnalas_d WHERE bzd_bzh_id = ?e UNION SELECT bzd_id FROM bzurnalas_d WHERE "
        "bzd_parh_id IN (" + sales + ") UNION SELECT bzd_id FROM bzurnalas_d WHERE bzd_mokh_id IN (SELECT parh_mokh_id FROM "
        "pardavimai_h WHERE parh_id IN (" + sales + ")) UNION SELECT bzd_id FROM bzurnalas_d WHERE bzd_mav_id IN (SELECT mav_id "
        "FROM mok_avansas WHERE mav_parh_id IN (" + sales + ")) UNION SELECT bzd_id FROM bzurnalas_d WHERE bzd_posh_id IN "
        "(SELECT posh_id FROM pos_h WHERE posh_parh_id IN (" + sales + ")))",
        {{"e", entry}});
    if (r.empty()) return std::nullopt;
    return Sums{r.rows[0][0].decimal(), r.rows[0][1].decimal()};
}

// Posts the sales of every summary entry (one that holds a sale row linked to no sale) again, each
// with its payment, advance and receipt, one entry to a transaction: the entry's sale rows and its
// links go, the sales come back by their templates; when a posting fails or the journal would not
// hold the same amounts afterwards, the entry keeps its rows and its links. Rows of other kinds stay,
// and an entry to which no sale is linked is left as it is.
void repost_summary_entries(Step& s) {
    db::ResultSet sales = s.query(
        "SELECT p.parh_id, p.parh_bz_nr, p.parh_mokh_id, p.parh_bzh_id, h.bzh_nr FROM pardavimai_h p JOIN bzurnalas_h h ON "
        "h.bzh_id = p.parh_bzh_id WHERE p.parh_bzh_id IN (SELECT d.bzd_bzh_id FROM bzurnalas_d d WHERE d.bzd_tipas = 'PAR' "
        "AND d.bzd_parh_id IS NULL) ORDER BY p.parh_bzh_id, p.parh_id");
    if (sales.empty()) return;
    s.say("Tvarkomi suminiai BZ irasai");
    s.say("");
    const std::vector<LinkedItem> items = {{LinkedItem::UnpostedPayment, {}}, {LinkedItem::Advance, "mav_parh_id"},
                                           {LinkedItem::Receipt, "posh_parh_id"}};
    size_t done = 0;
    for (size_t first = 0; first < sales.size();) {
        const db::Value entry = sales.rows[first][3];
        size_t last = first;
        std::string ids;
        while (last < sales.size() && sales.rows[last][3] == entry)
            ids += (ids.empty() ? "" : ", ") + std::to_string(sales.rows[last++][0].integer());
        const db::Params e{{"e", entry}};
        if (s.exec("BEGIN TRANSACTION")) return;
        bool ok = false;
        try {
            std::optional<Sums> before = sums(s, entry, ids);
            // The sales and their payments leave the entry (a payment posted in it is posted again with
            // its sale), and so do the entry's sale rows; rows of other kinds stay.
            ok = before && !s.exec("UPDATE pardavimai_h SET parh_bzh_id = NULL WHERE parh_bzh_id = ?e", e) &&
                 !s.exec("UPDATE mokejimai_h SET mokh_bzh_id = NULL WHERE mokh_bzh_id = ?e AND mokh_id IN (SELECT parh_mokh_id "
                         "FROM pardavimai_h WHERE parh_id IN (" + ids + "))",
                         e) &&
                 !s.exec("DELETE FROM bzurnalas_d WHERE bzd_bzh_id = ?e AND bzd_tipas = 'PAR' AND (bzd_parh_id IS NULL OR "
                         "bzd_parh_id IN (" + ids + "))",
                         e);
            for (size_t i = first; ok && i < last; ++i) {
                s.progress(static_cast<long long>(sales.size()), static_cast<long long>(++done), true);
                db::Value bz_nr = sales.rows[i][1];
                ok = journal::pard_bzurnalas(s, sales.rows[i][0], 1, bz_nr) &&
                     post_linked_items(s, items, sales.rows[i][0], sales.rows[i][2], bz_nr);
            }
            ok = ok && !s.exec("EXEC p_bzh_suma ?e, 0", e);
            std::optional<Sums> after = ok ? sums(s, entry, ids) : std::nullopt;
            if (ok && !(after && *after == *before)) {
                s.say("Paliktas suminis BZ irasas Nr. " + sales.rows[first][4].text() +
                      ": perkelus is naujo sumos nesutaptu su buvusiomis");
                ok = false;
            }
        } catch (...) {
            s.exec_unchecked("ROLLBACK TRANSACTION");
            throw;
        }
        if (ok)
            s.exec("COMMIT TRANSACTION");
        else
            s.exec_unchecked("ROLLBACK TRANSACTION");
        done = std::max(done, last);
        first = last;
    }
    s.end_progress();
}

// Payments still without an entry get the one entry that holds their rows.
void link_payments(Step& s) {
    s.exec("UPDATE mokejimai_h SET mokh_bzh_id = (SELECT MIN(d.bzd_bzh_id) FROM bzurnalas_d d WHERE d.bzd_mokh_id = "
           "mokejimai_h.mokh_id) WHERE mokh_bzh_id IS NULL AND mokh_bz_nr <> '' AND (SELECT COUNT(DISTINCT d.bzd_bzh_id) "
           "FROM bzurnalas_d d WHERE d.bzd_mokh_id = mokejimai_h.mokh_id) = 1");
}

}  // namespace

void versija_535(Step& s) {
    s.begin("2017.11.27");
    create_journal(s);
    s.run_script("\\sql\\f_spl_dk_535.sql");
    s.run_script("\\sql\\f_perkelta_535.sql");
    s.run_script("\\sql\\p_bzh_suma_535.sql");
    convert_old_journal(s);
    give_sales_templates(s);
    if (!s.installation_is("0009")) {
        repost_summary_entries(s);
        link_payments(s);
    }
    tk::prideti_sab(s, "at_gamyb1", "xls_gamyb1", "Pagaminta produkcija per laikotarpį (Excel)");
    tk::prideti_sab(s, "uzsakt_dok", "uzsakt_dok6", "Prekių užsakymas tiekėjams (keli tiekėjai)");
    tk::prideti_sab(s, "pkateg", "pkateg1", "Prekių kategorijų sąrašas");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
