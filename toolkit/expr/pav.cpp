/*
 * Turns a kind name and an id into a display text or a stored value, through a map from kind names
 * to small functions that run SQL. The entry function picks the map of the variant, packs session,
 * id and extra argument into a context, and calls the function found there. Each query goes
 * through that context into one shared cursor, and its result is copied before use. A failed query
 * is thrown past the lookup and becomes the same answer as an unknown kind. The maps are built
 * once on first use and hold no session, so one map serves many sessions.
 */
#include "toolkit/expr/pav.h"

#include <functional>
#include <map>
#include <utility>

#include "toolkit/check.h"
#include "toolkit/text.h"

namespace tk {

namespace {

// The lookups here share this one cursor name, so a second query replaces the result of the first.
constexpr std::string_view kCursor = "c_pav";

// Thrown by Ctx::q and caught in pav, so that the lookups can chain queries and columns without
// testing each step for failure.
struct QueryFailed {};

// The first row of a lookup's result, read as the lookup reads it: a column of a missing row gives
// its blank value.
class Rows {
public:
    explicit Rows(db::ResultSet r) : r_(std::move(r)) {}
    // A column the result doesn't have gives null, whereas a known column without a row gives the
    // blank of that column. A lookup that finds nothing is therefore distinct from one that finds
    // a stored null.
    db::Value get(std::string_view column, size_t row = 0) const {
        int i = r_.index(column);
        if (i < 0) return db::Value();
        if (row < r_.rows.size()) return r_.rows[row][size_t(i)];
        return blank_of(r_.columns[size_t(i)]);
    }
    size_t size() const { return r_.rows.size(); }

private:
    db::ResultSet r_;
};

// Lives for one call of pav. It refers to the session and holds its own copies of the two
// arguments.
struct Ctx {
    Session& s;
    db::Value id;       // null for an empty id: it finds no row
    std::string extra;  // trimmed; empty when none was given

    Rows q(const std::string& sql) {
        // Both parameters are bound for every query, whether or not its text uses them, so a
        // lookup only has to write ?id or ?x.
        db::Params p{{"id", id}, {"x", extra}};
        if (exec(s, sql, p, kCursor)) throw QueryFailed{};
        // The rows are copied out of the cursor, so the Rows object stays valid when the cursor is
        // reused or closed. With no cursor an empty result stands in.
        const db::ResultSet* r = s.rows(kCursor);
        return Rows(r ? *r : db::ResultSet{});
    }
};

using Kind = std::function<db::Value(Ctx&)>;

// --- Value forms ----------------------------------------------------------------------------------

std::string txt(const db::Value& v) { return v.is_null() ? std::string() : v.text(); }
// Null becomes an empty text, which lets the composed kinds join columns without a null test for
// each.
std::string rt(const db::Value& v) { return std::string(rtrim(txt(v))); }
std::string tr(const db::Value& v) { return std::string(trim(txt(v))); }
// Null, an empty text and a text of blanks alone all count as blank.
bool blank(const db::Value& v) { return trim(txt(v)).empty(); }
// Null and values that are not dates give an empty text, so the composed kinds keep their
// separators even when a date is missing.
std::string date_text(const db::Value& v) {
    if (v.is<db::DateTime>()) return v.as<db::DateTime>().date.str();
    if (v.is<db::Date>()) return v.as<db::Date>().str();
    return std::string();
}

// The forms differ in what they do with null and with trailing blanks. The two names ending in
// empty_null turn null into an empty text, also for a column of numbers; stored and rtrim let null
// through. Both rtrim forms give a text whatever type the column has.
enum class Form { stored, empty_null, rtrim, rtrim_empty_null };

db::Value shaped(const db::Value& v, Form f) {
    switch (f) {
        case Form::stored: return v;
        case Form::empty_null: return v.is_null() ? db::Value(std::string()) : v;
        case Form::rtrim: return v.is_null() ? v : db::Value(rt(v));
        case Form::rtrim_empty_null: return rt(v);
    }
    // Reached only for a value outside the enumeration; the cases above return for each named
    // form.
    return v;
}

// One column of the first row of a query.
Kind one(std::string sql, std::string column, Form form = Form::stored) {
    // The lambda owns its strings, because it stays in a static table long after the arguments of
    // the builder are gone.
    return [sql = std::move(sql), column = std::move(column), form](Ctx& c) {
        return shaped(c.q(sql).get(column), form);
    };
}

// One field of the row of `table` whose `key` equals the id.
Kind field(std::string_view table, std::string_view key, std::string_view column, Form form = Form::stored) {
    // Table and column names are pasted into the SQL text, so they must be constants of this code;
    // only the id travels as a parameter. For example, salys, sal_id and sal_pav_en give "SELECT
    // sal_pav_en FROM salys WHERE sal_id = ?id". The key may be any column, not just a numeric id.
    return one("SELECT " + std::string(column) + " FROM " + std::string(table) + " WHERE " + std::string(key) +
                   " = ?id",
               std::string(column), form);
}

// Address forms. A: street[, postcode] city[, country]; B: A with a line feed after each ", ";
// C: the four parts right-trimmed, joined by blanks.
enum class Address { A, B, C };

Kind address(std::string sql, Address form) {
    return [sql = std::move(sql), form](Ctx& c) -> db::Value {
        Rows r = c.q(sql);
        // Form C keeps its three joining blanks even when parts are empty, and ignores the extra
        // argument and the English country name.
        if (form == Address::C)
            return rt(r.get("street")) + " " + rt(r.get("postcode")) + " " + rt(r.get("city")) + " " +
                   rt(r.get("country"));
        // With street "S 1", postcode "100", city "C" and country "L", form A gives "S 1, 100 C,
        // L". Without a postcode it gives "S 1 C, L", because the blank before the city is added
        // in either case.
        std::string sep = form == Address::A ? ", " : ", \n";
        std::string out = tr(r.get("street"));
        if (!blank(r.get("postcode"))) out += sep + tr(r.get("postcode"));
        out += " " + tr(r.get("city"));
        db::Value country = r.get("country");
        // The extra argument "en", in any letter case, selects the English country name. If that
        // name is blank, the ordinary one stays.
        if (lower(c.extra) == "en" && !blank(r.get("country_en"))) country = r.get("country_en");
        if (!blank(country)) out += sep + tr(country);
        return out;
    };
}

// The address tables name their columns alike after a prefix p: "klna_" gives a.klna_adresas,
// a.klna_mie_id and so on. The aliases give address() the same five column names for each table.
// The left joins keep an address whose city or country is not set. The where text comes last, so
// it may also carry the ORDER BY that decides which row TOP 1 takes.
std::string address_sql(std::string_view from, std::string_view p, std::string_view where) {
    std::string P(p);
    return "SELECT TOP 1 a." + P + "adresas AS street, a." + P + "indeksas AS postcode, m.mie_pav AS city, "
           "s.sal_pav AS country, s.sal_pav_en AS country_en FROM " + std::string(from) +
           " a LEFT JOIN miestai m ON m.mie_id = a." + P + "mie_id LEFT JOIN salys s ON s.sal_id = a." + P +
           "sal_id " + std::string(where);
}

// Own bank accounts: the main one for the extra argument "1", else the one whose id is given.
Kind own_account(std::string select_from, std::string column, Form form) {
    // The select_from text must give rek_bankai the alias b, since the conditions added here use
    // it. With "1" the id plays no part, and the lowest rekb_id wins among several main accounts.
    return [select_from = std::move(select_from), column = std::move(column), form](Ctx& c) {
        std::string where = c.extra == "1" ? " WHERE b.rekb_pagrindinis = 1 ORDER BY b.rekb_id" : " WHERE b.rekb_id = ?id";
        return shaped(c.q(select_from + where).get(column), form);
    };
}

db::Value rek_auto(Ctx& c, bool with_plate) {
    Rows r = c.q(
        "SELECT ma.autma_pav, mo.autmo_pav, r.rekau_vnr FROM rek_auto r "
        "LEFT JOIN auto_markes ma ON ma.autma_id = r.rekau_autma_id "
        "LEFT JOIN auto_modeliai mo ON mo.autmo_id = r.rekau_autmo_id WHERE r.rekau_id = ?id");
    // The blank and the plate label are added even when their columns are empty, so a row without
    // brand, model or plate still gives " , Valst.Nr:" when with_plate is set.
    std::string out = rt(r.get("autma_pav")) + " " + rt(r.get("autmo_pav"));
    if (with_plate) out += ", Valst.Nr:" + rt(r.get("rekau_vnr"));
    return out;
}

using Table = std::map<std::string, Kind, std::less<>>;

// Returns a fresh map by value, so that a variant can change its own copy. A later assignment to
// the same kind would replace an earlier one without notice.
Table build_table() {
    Table t;
    // Name kinds: the table's name column by its key.
    const std::pair<const char*, const char*> names[] = {
        {"useriai", "user_"}, {"grupe", "grup_"}, {"muitines", "muit_"}, {"pristatymo", "prist_"},
        {"sandoris", "sand_"}, {"transporto", "trru_"}, {"apskritys", "apsk_"}, {"statusai", "stat_"},
        {"serijiniai", "sn_"}, {"kln_kontaktai", "klnk_"}, {"kln_irenginiai", "klnir_"}, {"filialai", "fil_"},
        {"dvietos", "dv_"}, {"darbuotojai", "dar_"}, {"salys", "sal_"}, {"miestai", "mie_"},
        {"spalvos", "spal_"}, {"vnt", "vnt_"}, {"mvnt", "mvnt_"}, {"medziagos", "medz_"},
        {"auto_markes", "autma_"}, {"auto_modeliai", "autmo_"}, {"priezastys", "priez_"}, {"ntipai", "ntip_"},
        {"atipai", "atip_"}, {"pkategorijos", "kateg_"}, {"pareigos", "par_"}, {"kgrupes", "kgr_"},
        {"sgrupes", "sgr_"}, {"pgrupes", "pgr_"}, {"teigrupes", "tgr_"}, {"teisiu_formos", "teif_"},
        {"splanas", "spl_"}, {"gamintojai", "gam_"}, {"bankai", "ban_"}, {"vadybininkai", "vad_"},
        {"vezejai", "vez_"}, {"klientai", "kln_"}, {"sandeliai", "san_"}, {"valiuta", "val_"},
        {"asmenys", "asm_"}, {"sablonai", "sab_"}, {"rusys", "rus_"}, {"itipai", "itip_"},
        {"invtipai", "invtip_"}, {"rizgrupes", "riz_"}, {"spl_rusys", "splr_"}, {"kainynai_pirk_h", "kaiph_"},
    };
    // The kind is also the table name, and the prefix makes both columns: {"salys", "sal_"} reads
    // sal_pav by sal_id. Kinds whose name or columns don't fit this pattern are added one by one
    // below.
    for (auto [table, p] : names) t[table] = field(table, std::string(p) + "id", std::string(p) + "pav");
    t["vietos"] = field("vietos_h", "vieh_id", "vieh_pav");
    // Two kind names share one lookup; each map entry holds its own copy of the function.
    t["obj"] = t["objektai"] = field("objektai", "obj_id", "obj_pav");
    t["pard_tipai"] = t["ptipai"] = field("pard_tipai", "ptip_id", "ptip_pav");

    // Single fields.
    const std::pair<const char*, const char*> product[] = {
        {"prekes_pav", "pre_pav"}, {"prekes_pav_en", "pre_pav_en"}, {"prekes_code", "pre_code"},
        {"prekes_bar_vnt", "pre_barkodas_vnt"}, {"prekes_gamkodas", "pre_gamkodas"},
        {"prekes_vnt_skaicius", "pre_vnt_skaicius"}, {"prekes_aprasymas", "pre_aprasymas"},
    };
    for (auto [kind, col] : product) t[kind] = field("prekes", "pre_id", col);
    // A product without this reference gives an empty text instead of null.
    t["prekes_spl_paj"] = field("prekes", "pre_id", "pre_spl_id", Form::empty_null);
    t["prekes_spl_isl"] = field("prekes", "pre_id", "pre_spl2_id", Form::empty_null);
    const std::pair<const char*, const char*> customer[] = {
        {"kln_ak", "kln_ak"}, {"kln_tel", "kln_tel"}, {"klientai_kodasi", "kln_kodasi"},
        {"klientai_kodasp", "kln_kodasp"}, {"klientai_email", "kln_email"},
    };
    for (auto [kind, col] : customer) t[kind] = field("klientai", "kln_id", col);
    t["kln_prist_term"] = [](Ctx& c) -> db::Value {
        // The whole number as a text of 10 characters, as the server's conversion to char(10) pads it.
        db::Value v = c.q("SELECT kln_prist_term FROM klientai WHERE kln_id = ?id").get("kln_prist_term");
        if (v.is_null()) return v;
        std::string s = std::to_string(v.integer());
        // 14 becomes "14" and eight blanks; a text of ten or more characters is left as it is.
        if (s.size() < 10) s.append(10 - s.size(), ' ');
        return s;
    };
    t["kln_kontaktai_tel"] = field("kln_kontaktai", "klnk_id", "klnk_tel");
    t["kln_kontaktai_par"] = field("kln_kontaktai", "klnk_id", "klnk_pareigos");
    t["sandelio_gatve"] = field("sandeliai", "san_id", "san_adresas");
    t["sandelio_kodasa"] = field("sandeliai", "san_id", "san_kodas_altern");
    t["sandelio_indeksas"] = field("sandeliai", "san_id", "san_indeksas");
    t["darbuotojai1"] = field("darbuotojai", "dar_id", "dar_pav1");
    t["darbuotojai_spl"] = field("darbuotojai", "dar_id", "dar_spl_id", Form::empty_null);
    t["salys_en"] = field("salys", "sal_id", "sal_pav_en");
    t["valiuta_ct"] = field("valiuta", "val_id", "val_ct");
    t["rek_auto_vnr"] = field("rek_auto", "rekau_id", "rekau_vnr", Form::rtrim_empty_null);
    t["rek_auto_knr"] = field("rek_auto", "rekau_id", "rekau_knr", Form::rtrim_empty_null);
    t["vezejai_vnr"] = field("vezejai_auto", "veza_id", "veza_vnr", Form::rtrim);
    t["vezejai_vardas"] = field("vezejai_auto", "veza_id", "veza_pav", Form::rtrim);
    t["eka_spl"] = field("eka", "eka_id", "eka_spl_id", Form::empty_null);
    t["eka_spl_kortele"] = field("eka", "eka_id", "eka_spl_id_kortele", Form::empty_null);
    t["eka_spl_kreditu"] = field("eka", "eka_id", "eka_spl_id_kreditu", Form::empty_null);
    t["bz_nr"] = field("bzurnalas_h", "bzh_id", "bzh_nr");
    // There is no WHERE, so the id is ignored and one row of the table is taken.
    t["rekvizitai"] = one("SELECT TOP 1 rek_pav FROM rekvizitai", "rek_pav", Form::rtrim);
    t["rekvizitai_kodasi"] = one("SELECT TOP 1 rek_kodasi FROM rekvizitai", "rek_kodasi");
    // This lookup and the next go the other way: the id argument holds a login or a unit name, and
    // the result is the key.
    t["dar_id_loginas"] = field("darbuotojai", "dar_loginas", "dar_id");
    t["vnt_id"] = field("vnt", "vnt_pav", "vnt_id");

    // Joined: a column of the row that the first row names.
    auto join = [](std::string_view from, std::string_view key, std::string_view ref, std::string_view ref_key,
                   std::string_view via, std::string_view column, bool outer, Form form) {
        // Alias a is the row with the given id and j the row it refers to. The choice of join
        // shows when the reference is not set: an outer join still returns a row, with a null that
        // the form then shapes, while an inner join returns no row and so gives the blank of the
        // column.
        return one("SELECT j." + std::string(column) + " FROM " + std::string(from) + " a " +
                       (outer ? "LEFT JOIN " : "JOIN ") + std::string(ref) + " j ON j." + std::string(ref_key) +
                       " = a." + std::string(via) + " WHERE a." + std::string(key) + " = ?id",
                   std::string(column), form);
    };
    // Becomes "SELECT j.vnt_pav FROM prekes a LEFT JOIN vnt j ON j.vnt_id = a.pre_vnt_id WHERE
    // a.pre_id = ?id". A product without a unit gives an empty text.
    t["prekes_vnt"] = join("prekes", "pre_id", "vnt", "vnt_id", "pre_vnt_id", "vnt_pav", true, Form::empty_null);
    t["prekes_pak"] = join("prekes", "pre_id", "vnt", "vnt_id", "pre_pak_id", "vnt_pav", true, Form::empty_null);
    t["prekes_sal"] = join("prekes", "pre_id", "salys", "sal_id", "pre_sal_id", "sal_pav", true, Form::empty_null);
    t["medziagos_pre"] = join("prekes", "pre_id", "medziagos", "medz_id", "pre_pmedz_id", "medz_pav", false, Form::stored);
    t["kln_salis"] = join("klientai", "kln_id", "salys", "sal_id", "kln_sal_id", "sal_pav", false, Form::stored);
    t["dar_pareigos"] = join("darbuotojai", "dar_id", "pareigos", "par_id", "dar_par_id", "par_pav", false, Form::stored);
    t["dar_pareigos1"] = join("darbuotojai", "dar_id", "pareigos", "par_id", "dar_par_id", "par_pav1", false, Form::stored);
    t["dar_pareigos_en"] = join("darbuotojai", "dar_id", "pareigos", "par_id", "dar_par_id", "par_pav_en", false, Form::stored);
    // Outer join with the stored form: a row of sandeliai without a city gives null, not an empty
    // text.
    t["sandelio_miestas"] = join("sandeliai", "san_id", "miestai", "mie_id", "san_mie_id", "mie_pav", true, Form::stored);
    t["sandelio_vadovas"] = join("sandeliai", "san_id", "darbuotojai", "dar_id", "san_dar_id", "dar_pav", true, Form::rtrim_empty_null);
    t["kln_auto_marke"] = join("kln_auto", "klnau_id", "auto_markes", "autma_id", "klnau_autma_id", "autma_pav", true, Form::rtrim_empty_null);
    t["kln_auto_modelis"] = join("kln_auto", "klnau_id", "auto_modeliai", "autmo_id", "klnau_autmo_id", "autmo_pav", true, Form::rtrim_empty_null);
    t["rekvizitai_miestas"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT TOP 1 m.mie_pav FROM rekvizitai a LEFT JOIN miestai m ON m.mie_id = a.rek_mie_id");
        db::Value v = r.get("mie_pav");
        // A row without a city gives a single blank instead of null.
        return v.is_null() ? db::Value(" ") : v;
    };

    // Composed.
    t["prekes"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT pre_code, pre_gamkodas, pre_pav FROM prekes WHERE pre_id = ?id");
        auto p35 = c.s.para.find("para_35");
        // The maker's code is shown only if the session parameter para_35 is the number 1; a
        // missing parameter or one of another type counts as off. Code "P1", maker code "M9" and
        // name "Lamp" give "P1 M9 Lamp" when on and "P1 Lamp" when off.
        bool maker = p35 != c.s.para.end() && p35->second.is_number() && p35->second.decimal() == db::Decimal(1);
        return rt(r.get("pre_code")) + " " + (maker ? rt(r.get("pre_gamkodas")) + " " : std::string()) +
               txt(r.get("pre_pav"));
    };
    t["sertifikatai"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT ser_nr, ser_pav FROM sertifikatai WHERE ser_id = ?id");
        return rt(r.get("ser_nr")) + " " + txt(r.get("ser_pav"));
    };
    t["kln_auto"] = [](Ctx& c) -> db::Value {
        Rows r = c.q(
            "SELECT ma.autma_pav, mo.autmo_pav FROM kln_auto a "
            "LEFT JOIN auto_markes ma ON ma.autma_id = a.klnau_autma_id "
            "LEFT JOIN auto_modeliai mo ON mo.autmo_id = a.klnau_autmo_id WHERE a.klnau_id = ?id");
        return rt(r.get("autma_pav")) + " " + rt(r.get("autmo_pav"));
    };
    t["rek_auto"] = [](Ctx& c) { return rek_auto(c, false); };
    t["rek_auto1"] = [](Ctx& c) { return rek_auto(c, true); };
    t["vezejai_auto"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT veza_pav, veza_auto, veza_vnr FROM vezejai_auto WHERE veza_id = ?id");
        // The separators, a comma and two blanks, stay in place even when a part is empty.
        return rt(r.get("veza_pav")) + ",  " + rt(r.get("veza_auto")) + ",  " + rt(r.get("veza_vnr"));
    };
    t["klientai1"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT kln_pav, kln_pav1 FROM klientai WHERE kln_id = ?id");
        // The second name wins if it has visible characters; otherwise the first is used. Neither
        // is trimmed.
        return blank(r.get("kln_pav1")) ? txt(r.get("kln_pav")) : txt(r.get("kln_pav1"));
    };
    t["rekvizitai1"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT TOP 1 rek_pav, rek_tel, rek_email, rek_www FROM rekvizitai");
        // The result has four lines in a fixed order; an empty column leaves an empty line, so the
        // position of the others doesn't shift.
        return tr(r.get("rek_pav")) + "\n" + tr(r.get("rek_tel")) + "\n" + tr(r.get("rek_email")) + "\n" +
               tr(r.get("rek_www"));
    };
    t["akcijos_pav"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT akch_pav, akch_nr FROM akcijos_h WHERE akch_id = ?id");
        // The brackets are added without a test, so an id that finds no row gives " ()".
        return rt(r.get("akch_pav")) + " (" + rt(r.get("akch_nr")) + ")";
    };
    t["akcijos"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT akch_data_nuo, akch_data_iki, akch_nr FROM akcijos_h WHERE akch_id = ?id");
        return date_text(r.get("akch_data_nuo")) + "-" + date_text(r.get("akch_data_iki")) + " " + rt(r.get("akch_nr"));
    };
    t["pirkimai"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT pirh_data, pirh_nr, pirh_serija, pirh_sf_nr FROM pirkimai_h WHERE pirh_id = ?id");
        // Series and invoice number are joined without a blank: "AB" and "12" give "AB12".
        return date_text(r.get("pirh_data")) + " " + rt(r.get("pirh_nr")) + " " + rt(r.get("pirh_serija")) +
               txt(r.get("pirh_sf_nr"));
    };
    t["perkelimai_g"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT perh_data, perh_nr FROM perkelimai_h WHERE perh_id = ?id");
        return date_text(r.get("perh_data")) + " " + rt(r.get("perh_nr"));
    };
    t["inventorizacija"] = [](Ctx& c) -> db::Value {
        Rows r = c.q("SELECT invh_data, invh_nr FROM inventorizacija_h WHERE invh_id = ?id");
        return date_text(r.get("invh_data")) + " " + rt(r.get("invh_nr"));
    };

    // Lists.
    constexpr const char* kContacts =
        "SELECT klnk_pav FROM kln_kontaktai WHERE klnk_kln_id = ?id AND klnk_pav <> '' ORDER BY klnk_id";
    t["kln_kln_kontaktai"] = [](Ctx& c) -> db::Value {
        // The lambda can use kContacts without capturing it, because it is a constexpr pointer and
        // only its value is read.
        Rows r = c.q(kContacts);
        // Takes the contact with the lowest klnk_id. The size test makes the answer for a customer
        // without contacts an empty text.
        return r.size() ? r.get("klnk_pav") : db::Value(std::string());
    };
    t["kln_kln_kontaktai_visi"] = [](Ctx& c) -> db::Value {
        Rows r = c.q(kContacts);
        std::string out;
        // The separator follows each name, the last one too: two contacts give "A; B; ". No
        // contacts give an empty text.
        for (size_t i = 0; i < r.size(); ++i) out += tr(r.get("klnk_pav", i)) + "; ";
        return out;
    };
    t["web_nr"] = [](Ctx& c) -> db::Value {
        Rows r = c.q(
            "SELECT DISTINCT ISNULL(h.uzsph_web_nr, '') AS web_nr FROM pardavimai_d d "
            "JOIN uzsakymaip_d u ON u.uzspd_id = d.pard_uzspd_id "
            "JOIN uzsakymaip_h h ON h.uzsph_id = u.uzspd_uzsph_id WHERE d.pard_parh_id = ?id");
        std::string out;
        for (size_t i = 0; i < r.size(); ++i) out += tr(r.get("web_nr", i)) + "; ";
        // Cuts the separator after the last number, unlike the contact list. Orders without a web
        // number come in as one empty entry, so "" followed by "W5" gives "; W5", and that empty
        // entry alone gives an empty text. The size test covers the case of no rows.
        if (out.size() >= 2) out.resize(out.size() - 2);
        return out;
    };

    // Addresses.
    t["klientai_adresas"] = address(address_sql("klientai", "kln_", "WHERE a.kln_id = ?id"), Address::A);
    // The empty where text means that the id is not used; TOP 1 takes one row of rekvizitai.
    t["rekvizitai_adresas"] = address(address_sql("rekvizitai", "rek_", ""), Address::A);
    t["sandelio_adresas"] = address(address_sql("sandeliai", "san_", "WHERE a.san_id = ?id"), Address::A);
    // If several addresses of the customer carry the flag, the one with the lowest klna_id is
    // taken.
    t["klientai_adresas_koresp"] = address(
        address_sql("kln_adresai", "klna_", "WHERE a.klna_kln_id = ?id AND a.klna_koresp = 1 ORDER BY a.klna_id"),
        Address::B);
    t["klientai_adresas_pagr"] = address(
        address_sql("kln_adresai", "klna_", "WHERE a.klna_kln_id = ?id AND a.klna_pagrindinis = 1 ORDER BY a.klna_id"),
        Address::C);

    // Accounts and registers.
    t["rek_saskaita"] = own_account("SELECT TOP 1 b.rekb_saskaita FROM rek_bankai b", "rekb_saskaita", Form::stored);
    t["rek_saskaita_spl"] = own_account("SELECT TOP 1 b.rekb_spl_id FROM rek_bankai b", "rekb_spl_id", Form::empty_null);
    t["rek_bankas"] = own_account("SELECT TOP 1 k.ban_pav FROM rek_bankai b JOIN bankai k ON k.ban_id = b.rekb_ban_id",
                                  "ban_pav", Form::stored);
    t["kln_saskaita"] = [](Ctx& c) {
        // With "1": the main account of the customer whose id is given (never another customer's).
        std::string sql = c.extra == "1"
                              ? "SELECT TOP 1 klnb_saskaita FROM kln_bankai WHERE klnb_kln_id = ?id AND klnb_pagrindinis = 1 "
                                "ORDER BY klnb_id"
                              : "SELECT klnb_saskaita FROM kln_bankai WHERE klnb_id = ?id";
        // The meaning of the id depends on the extra argument: the key of a customer with "1", the
        // key of a bank account otherwise.
        return c.q(sql).get("klnb_saskaita");
    };
    t["eka"] = [](Ctx& c) {
        std::string sql = "SELECT eka_pav FROM eka WHERE eka_id = ?id";
        // The extra argument limits the result to registers of that eka_san_id or of none. The
        // brackets are needed because AND binds tighter than OR: without them each register with a
        // null eka_san_id would match, whatever its id.
        if (!c.extra.empty()) sql += " AND (eka_san_id = ?x OR eka_san_id IS NULL)";
        return c.q(sql).get("eka_pav");
    };
    return t;
}

// Built on the first call and kept until the program ends, so references to the table stay valid.
// Initialisation of a local static is guarded by the language, also when several threads arrive at
// once.
const Table& upgrade_table() {
    static const Table t = build_table();
    return t;
}

const Table& invoice_export_table() {
    static const Table t = [] {
        Table v = build_table();
        // In this variant rek_auto also shows the plate. The copy must come before the erase
        // below, which removes its source.
        v["rek_auto"] = v["rek_auto1"];
        // An erased kind is answered like an unknown one, with kPavUnknown.
        for (const char* gone : {"rek_auto1", "rek_auto_vnr", "rek_auto_knr", "kln_saskaita"}) v.erase(gone);
        return v;
    }();
    return t;
}

const Table& table_of(PavVariant v) { return v == PavVariant::upgrade ? upgrade_table() : invoice_export_table(); }

// The extra argument as text: a number as its whole value, a text trimmed; empty stays empty.
std::string extra_text(const db::Value& v) {
    // Numbers and texts end up alike: the number 1 and the text " 1 " both give "1", the value
    // that the account lookups test for.
    if (is_empty_value(v)) return std::string();
    if (v.is_number()) return v.decimal().round(0).str();
    return std::string(trim(v.text()));
}

}  // namespace

db::Value pav(Session& s, std::string_view kind, const db::Value& id, const db::Value& extra, PavVariant variant) {
    const Table& table = table_of(variant);
    // Exact comparison of the environment: trailing blanks do not count, letter case does.
    auto it = table.find(rtrim(kind));
    // An unknown kind returns before the session is touched, so there is nothing to restore.
    if (it == table.end()) return std::string(kPavUnknown);
    // An empty id is passed on as null. In SQL a comparison with null is not true for any row, so
    // the lookup runs normally and finds nothing.
    Ctx c{s, is_empty_value(id) ? db::Value() : id, extra_text(extra)};
    // Queries may change the selected cursor, so its name is copied here and selected again at the
    // end. Callers can then evaluate pav in the middle of their own work on a cursor.
    std::string selected = s.current();
    db::Value out;
    // Only a failed query becomes kPavUnknown. A query that runs but finds no row is not a failure
    // and goes through the normal shaping.
    try {
        out = it->second(c);
    } catch (const QueryFailed&) {
        out = std::string(kPavUnknown);
    }
    // The work cursor is dealt with first and the caller's selection restored last, so that
    // nothing done here changes the selection afterwards.
    use0(s, kCursor);
    s.select(selected);
    return out;
}

void add_pav(Functions& table, Session& s, PavVariant variant) {
    // The registered function keeps this pointer, so the session must outlive the function table.
    Session* sp = &s;
    table.add("pav", 2, 3, [sp, variant](const Args& a, Scope&) -> db::Value {
        // A kind that is not a text, null included, gives the unknown answer instead of an
        // evaluation error.
        if (!a[0].is<std::string>()) return std::string(kPavUnknown);
        // A missing third argument is passed as null, which extra_text treats the same as an empty
        // one.
        return pav(*sp, a[0].as<std::string>(), a[1], a.size() > 2 ? a[2] : db::Value(), variant);
    });
}

std::vector<std::string> pav_kinds(PavVariant variant) {
    std::vector<std::string> out;
    // The names come out in the sort order of the map, and kinds that share a lookup, such as obj
    // and objektai, are both listed.
    for (const auto& [name, kind] : table_of(variant)) out.push_back(name);
    return out;
}

}  // namespace tk
