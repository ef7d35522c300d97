/*
 * Checks the base schema from three sides: the catalogue of a laid database, the rows of the demo
 * firm, and the command-line program run as a child process. Most tests build a database with
 * kLayBase and question it through query, scalar and column_type, while the BaseLay and program
 * tests also start from a database without that layer and lay it themselves. The table list
 * kTables drives the checks that walk the whole schema, so it has to stay in step with the SQL
 * scripts.
 */
#include <gtest/gtest.h>

#include <strings.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "testing/standin_fixture.h"
#include "upgrade/base/base_schema.h"

namespace {

using testing_support::StandinDb;

// Default options mean scale 1 with the demo firm, so tests using this layer find rows as well as
// tables.
const std::function<void(db::Connection&)> kLayBase = [](db::Connection& c) { base::lay(c, {}); };

// Gives back the first result set only. A failed statement or a missing result set throws with the
// SQL in the message, which ends the test and shows the statement that caused it.
db::ResultSet query(db::Connection& c, const std::string& sql, const db::Params& params = {}) {
    std::vector<db::ResultSet> rs;
    if (c.execute(sql, params, &rs) <= 0) throw std::runtime_error(sql + ": " + c.last_error());
    if (rs.empty()) throw std::runtime_error(sql + ": no result set");
    return rs.front();
}
// No row gives -1, which a count can't be, so an empty answer never passes for an expected 0 or 1.
// Only the first column of the first row is read, and it must be an integer.
int64_t scalar(db::Connection& c, const std::string& sql, const db::Params& params = {}) {
    auto rs = query(c, sql, params);
    return rs.empty() ? -1 : rs.rows.front().front().integer();
}
int64_t rows_of(db::Connection& c, const std::string& table) {
    return scalar(c, "SELECT COUNT(*) FROM " + db::quote_ident(table));
}

// Every base table with its key column and the key constraint's name.
struct Keyed { const char *table, *key, *constraint; };
// A null key marks a table that has no primary key: nraktai, reportai_user and bz_nr. The
// constraint carries the key column's name except for teigrupes and mok_avansas. The length of
// this list is also the expected number of tables, so a table added to or dropped from the base
// schema needs the same change here.
const std::vector<Keyed> kTables = {
    {"para", "para_id", "para_id"}, {"nraktai", nullptr, nullptr}, {"reportai_user", nullptr, nullptr},
    {"rekvizitai", "rek_id", "rek_id"}, {"splanas", "spl_id", "spl_id"}, {"spl_rusys", "splr_id", "splr_id"},
    {"valiuta", "val_id", "val_id"}, {"kursas", "kur_id", "kur_id"}, {"salys", "sal_id", "sal_id"}, {"miestai", "mie_id", "mie_id"},
    {"vezejai", "vez_id", "vez_id"}, {"vezejai_auto", "veza_id", "veza_id"}, {"bankai", "ban_id", "ban_id"}, {"filialai", "fil_id", "fil_id"}, {"pkategorijos", "kateg_id", "kateg_id"},
    {"sgrupes", "sgr_id", "sgr_id"}, {"eka", "eka_id", "eka_id"}, {"rek_bankai", "rekb_id", "rekb_id"},
    {"kgrupes", "kgr_id", "kgr_id"}, {"rizgrupes", "riz_id", "riz_id"}, {"gamintojai", "gam_id", "gam_id"},
    {"pareigos", "par_id", "par_id"},
    {"sertifikatai", "ser_id", "ser_id"}, {"vadybininkai", "vad_id", "vad_id"}, {"asmenys", "asm_id", "asm_id"},
    {"dvietos", "dv_id", "dv_id"}, {"itipai", "itip_id", "itip_id"}, {"rusys", "rus_id", "rus_id"},
    {"priezastys", "priez_id", "priez_id"}, {"periodai", "per_id", "per_id"}, {"turinys", "tur_id", "tur_id"}, {"muitines", "muit_id", "muit_id"}, {"sablonai", "sab_id", "sab_id"},
    {"teigrupes", "tgr_id", "PK_teigrupes"}, {"teisiu_formos", "teif_id", "teif_id"}, {"teises", "tei_id", "tei_id"},
    {"grupe", "grup_id", "grup_id"}, {"useriai", "user_id", "user_id"}, {"pgrupes", "pgr_id", "pgr_id"},
    {"prekes", "pre_id", "pre_id"}, {"klientai", "kln_id", "kln_id"}, {"kln_kontaktai", "klnk_id", "klnk_id"},
    {"kln_bankai", "klnb_id", "klnb_id"}, {"kln_adresai", "klna_id", "klna_id"}, {"pre_analogai", "prea_id", "prea_id"},
    {"pre_komplekt", "prek_id", "prek_id"}, {"pre_susije", "pres_id", "pres_id"}, {"sandeliai", "san_id", "san_id"}, {"darbuotojai", "dar_id", "dar_id"},
    {"likuciai", "lik_id", "lik_id"}, {"fifas", "fif_id", "fif_id"}, {"serijiniai", "sn_id", "sn_id"},
    {"pardavimai_h", "parh_id", "parh_id"}, {"pardavimai_d", "pard_id", "pard_id"},
    {"pardavimaig_h", "pargh_id", "pargh_id"}, {"pardavimaig_d", "pargd_id", "pargd_id"},
    {"pardavimaik_h", "parkh_id", "parkh_id"}, {"pardavimaik_d", "parkd_id", "parkd_id"},
    {"pirkimai_h", "pirh_id", "pirh_id"}, {"pirkimai_d", "pird_id", "pird_id"}, {"pirkimaig_h", "pirgh_id", "pirgh_id"},
    {"pirkimaig_d", "pirgd_id", "pirgd_id"}, {"perkelimai_h", "perh_id", "perh_id"}, {"perkelimai_d", "perd_id", "perd_id"},
    {"inventorizacija_h", "invh_id", "invh_id"}, {"inventorizacija_d", "invd_id", "invd_id"},
    {"uzsakymaip_h", "uzsph_id", "uzsph_id"}, {"uzsakymaip_d", "uzspd_id", "uzspd_id"},
    {"uzsakymait_h", "uzsth_id", "uzsth_id"}, {"uzsakymait_d", "uzstd_id", "uzstd_id"},
    {"bzurnalas", "bz_id", "bz_id"}, {"bz_nr", nullptr, nullptr}, {"pos_h", "posh_id", "posh_id"}, {"pos_d", "posd_id", "posd_id"},
    {"mokejimai_h", "mokh_id", "mokh_id"}, {"mokejimai_d", "mokd_id", "mokd_id"},
    {"mok_avansas", "mav_id", "Pk_mok_avansas"}, {"mok_operacijos", "moko_id", "moko_id"},
    {"autooperacijos_h", "aoph_id", "aoph_id"}, {"autooperacijos_d", "aopd_id", "aopd_id"},
};

// Builds the type as a declaration would write it: char with length 50 becomes "char(50)", numeric
// with precision 12 and scale 4 becomes "numeric(12,4)", and other types such as int or datetime
// stay bare. A column the catalogue doesn't hold gives an empty string, which the tests for absent
// columns rely on.
std::string column_type(db::Connection& c, const std::string& table, const std::string& column) {
    auto rs = query(c,
                    "SELECT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS "
                    "WHERE TABLE_NAME = ?t AND COLUMN_NAME = ?c",
                    {{"t", table}, {"c", column}});
    if (rs.empty()) return "";
    const auto& r = rs.rows.front();
    std::string type = r[0].text();
    if (type == "char" || type == "varchar") return type + "(" + r[1].text() + ")";
    if (type == "numeric") return type + "(" + r[2].text() + "," + r[3].text() + ")";
    return type;
}

// The total is compared first, so that a table the list doesn't name is noticed too; the loop
// alone would only find listed tables that are missing or keyed differently.
TEST(BaseSchema, EveryTableWithItsPrimaryKey) {
    StandinDb db("base", kLayBase);
    EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE = 'BASE TABLE'"),
              int64_t(kTables.size()));
    for (const Keyed& t : kTables) {
        SCOPED_TRACE(t.table);
        auto pk = query(db.conn(),
                        "SELECT tc.CONSTRAINT_NAME, ccu.COLUMN_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc "
                        "JOIN INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE ccu ON ccu.CONSTRAINT_NAME = tc.CONSTRAINT_NAME "
                        "AND ccu.TABLE_NAME = tc.TABLE_NAME "
                        "WHERE tc.TABLE_NAME = ?t AND tc.CONSTRAINT_TYPE = 'PRIMARY KEY'",
                        {{"t", t.table}});
        // Finding no primary key would also be the answer for a table that doesn't exist. One
        // known column of each keyless table is therefore looked up, and its type must not be
        // empty.
        if (!t.key) {
            EXPECT_TRUE(pk.empty());
            EXPECT_NE(column_type(db.conn(), t.table, t.table == std::string("nraktai") ? "nr_lentele"
                                                  : t.table == std::string("bz_nr") ? "bznr_nr" : "repu_forma"), "");
            continue;
        }
        // One row means a key of a single column, as a key over two columns would give two. It has
        // to be an ASSERT, because the next lines read row 0.
        ASSERT_EQ(pk.size(), 1u);
        // Letter case aside: the stand-in's catalogue shows constraint names in lower case.
        EXPECT_TRUE(strcasecmp(pk.rows[0][0].text().c_str(), t.constraint) == 0) << pk.rows[0][0].text();
        // Unlike the constraint name, the column name has to match in letter case.
        EXPECT_EQ(pk.rows[0][1].text(), t.key);
    }
}

// Compares declared widths as well as types, so a base column that is already as wide as a later
// step makes it fails here. The last two checks cover a foreign key and an index that have to
// exist under exactly these names.
TEST(BaseSchema, ColumnsTheFirstStepsReadHaveTheirBaseTypes) {
    StandinDb db("base", kLayBase);
    struct Col { const char *table, *column, *type; };
    // The first steps widen kln_pav and the rights-tree ids, so they start narrower.
    for (const Col& c : std::vector<Col>{{"klientai", "kln_pav", "char(50)"}, {"klientai", "kln_id", "char(10)"},
                                         {"prekes", "pre_id", "char(10)"}, {"prekes", "pre_kaina_a", "numeric(12,4)"},
                                         {"teigrupes", "tgr_id", "char(10)"}, {"teigrupes", "tgr_tgr_id", "char(10)"},
                                         {"teisiu_formos", "teif_tgr_id", "char(10)"}, {"teisiu_formos", "teif_id", "char(30)"},
                                         {"teisiu_formos", "teif_pav", "char(60)"}, {"teises", "tei_forma", "char(30)"},
                                         {"teises", "tei_usergrup_id", "char(10)"}, {"teises", "tei_visible", "int"},
                                         {"grupe", "grup_id", "char(10)"}, {"grupe", "grup_pav", "char(50)"},
                                         {"grupe", "grup_lygis", "int"}, {"grupe", "grup_idata", "datetime"},
                                         {"sablonai", "sab_id", "int"}, {"sablonai", "sab_text1", "text"},
                                         {"sablonai", "sab_rep_forma", "char(30)"}, {"sablonai", "sab_idata", "datetime"},
                                         {"reportai_user", "repu_forma", "char(30)"}, {"useriai", "user_pav", "char(30)"},
                                         {"nraktai", "nr_reiksme", "int"}, {"mok_operacijos", "moko_id", "int"}}) {
        EXPECT_EQ(column_type(db.conn(), c.table, c.column), c.type) << c.table << "." << c.column;
    }
    // Keys and indexes that the rights restructuring drops by their older names.
    EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS WHERE CONSTRAINT_NAME = ?n "
                                "AND CONSTRAINT_TYPE = 'FOREIGN KEY'", {{"n", "FK_teisiu_formos_teigrupes"}}), 1);
    // The index is looked up in sysindexes, since INFORMATION_SCHEMA.TABLE_CONSTRAINTS lists
    // constraints and not plain indexes. The id condition ties the name to its table.
    EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM sysindexes WHERE id = OBJECT_ID('teigrupes') AND name = ?n",
                     {{"n", "teigrupes_idx"}}), 1);
}

// The reverse of the test before it: columns and tables that belong to later steps must not be in
// the base yet. When a step adds a column, its name can be listed here to keep it out of the base
// scripts.
TEST(BaseSchema, NothingThatTheStepsAdd) {
    StandinDb db("base", kLayBase);
    struct Col { const char *table, *column; };
    // An empty type is the answer for an unknown table as well as for an unknown column, so a new
    // row must be spelled exactly as the schema spells it.
    for (const Col& c : std::vector<Col>{
             {"prekes", "pre_svoris"}, {"prekes", "pre_dydis_x"}, {"prekes", "pre_likutis_signal"}, {"prekes", "pre_dar_id"},
             {"prekes", "pre_aprasymas"}, {"prekes", "pre_paieska"}, {"prekes", "pre_vnt_id"}, {"prekes", "pre_pakuociu"},
             {"klientai", "kln_kontroliuoti_pirk"}, {"klientai", "kln_es"}, {"klientai", "kln_antkainis_a"},
             {"sablonai", "sab_savininkas"}, {"para", "para_70"}, {"para", "para_80"}, {"para", "para_koregavo"},
             {"nraktai", "nr_papild"}, {"uzsakymaip_h", "uzsph_pref"}, {"uzsakymait_h", "uzsth_pref"},
             {"pre_komplekt", "prek_pastaba"}, {"pardavimaig_h", "pargh_kg"}, {"pardavimai_d", "pard_eilnr"},
             {"pirkimai_d", "pird_eilnr"}, {"likuciai", "lik_yra_sandelyje"}, {"pgrupes", "pgr_antkainis_a"},
             {"serijiniai", "sn_id_id"}, {"mokejimai_h", "mokh_serija"}, {"mokejimai_h", "mokh_serh_id"},
             {"darbuotojai", "dar_gamyb"}, {"pardavimai_h", "parh_klnk_id"}, {"pirkimai_h", "pirh_laikas"},
             {"autooperacijos_h", "aoph_san_id"}, {"inventorizacija_d", "invd_pvm"}, {"rekvizitai", "rek_reg_nr"},
             {"kln_adresai", "klna_koresp"}, {"sandeliai", "san_mie_id"}, {"perkelimai_h", "perh_pastaba"}})
        EXPECT_EQ(column_type(db.conn(), c.table, c.column), "") << c.table << "." << c.column;
    // These are whole tables, so they are counted in the catalogue; reading their rows would throw
    // when the table is absent.
    for (const char* t : {"auto_markes", "auto_modeliai", "kln_auto", "statusai", "vnt", "spalvos", "user_san",
                          "servisas_h", "gamyba_h", "nurasymai_h", "nraktai_trinta", "lik_panaudotas"})
        EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = ?t", {{"t", t}}), 0)
            << t;
}

// Checks references by comparing rows, whether or not the schema declares a foreign key for them.
// Each pair gets two checks: the column is set in at least one row, and no set value lacks its
// target, apart from the rows left out by key prefix.
TEST(BaseDemoFirmRows, ReferencesPointAtExistingRows) {
    StandinDb db("base", kLayBase);
    struct Ref { const char *table, *column, *target, *key; };
    // The target is not always a primary key: reportai_user.repu_user holds a user's user_pav. A
    // table may also point at itself, as klientai does through kln_kln_id.
    for (const Ref& r : std::vector<Ref>{
             {"prekes", "pre_pgr_id", "pgrupes", "pgr_id"}, {"prekes", "pre_spl_id", "splanas", "spl_id"},
             {"likuciai", "lik_pre_id", "prekes", "pre_id"}, {"likuciai", "lik_san_id", "sandeliai", "san_id"},
             {"kln_kontaktai", "klnk_kln_id", "klientai", "kln_id"}, {"kln_bankai", "klnb_kln_id", "klientai", "kln_id"},
             {"kln_bankai", "klnb_ban_id", "bankai", "ban_id"}, {"klientai", "kln_kln_id", "klientai", "kln_id"},
             {"klientai", "kln_mie_id", "miestai", "mie_id"}, {"klientai", "kln_sal_id", "salys", "sal_id"},
             {"pre_analogai", "prea_pre_id_analog", "prekes", "pre_id"}, {"pre_komplekt", "prek_pre_id_sud", "prekes", "pre_id"},
             {"pardavimai_h", "parh_kln_id", "klientai", "kln_id"}, {"pardavimai_h", "parh_san_id", "sandeliai", "san_id"},
             {"pardavimai_h", "parh_aoph_id", "autooperacijos_h", "aoph_id"}, {"pardavimai_h", "parh_val_id", "valiuta", "val_id"},
             {"pardavimai_d", "pard_parh_id", "pardavimai_h", "parh_id"}, {"pardavimai_d", "pard_pre_id", "prekes", "pre_id"},
             {"pardavimaig_d", "pargd_pargh_id", "pardavimaig_h", "pargh_id"},
             {"pardavimaig_d", "pargd_pard_id", "pardavimai_d", "pard_id"},
             {"pirkimai_d", "pird_pirh_id", "pirkimai_h", "pirh_id"}, {"pirkimai_h", "pirh_kln_id", "klientai", "kln_id"},
             {"pirkimaig_d", "pirgd_pirgh_id", "pirkimaig_h", "pirgh_id"},
             {"perkelimai_d", "perd_perh_id", "perkelimai_h", "perh_id"},
             {"perkelimai_h", "perh_san2_id", "sandeliai", "san_id"},
             {"inventorizacija_d", "invd_invh_id", "inventorizacija_h", "invh_id"},
             {"uzsakymaip_d", "uzspd_uzsph_id", "uzsakymaip_h", "uzsph_id"},
             {"uzsakymaip_h", "uzsph_parh_id", "pardavimai_h", "parh_id"},
             {"uzsakymait_d", "uzstd_uzsth_id", "uzsakymait_h", "uzsth_id"},
             {"uzsakymait_h", "uzsth_pirh_id", "pirkimai_h", "pirh_id"}, {"pos_h", "posh_parh_id", "pardavimai_h", "parh_id"},
             {"pos_d", "posd_posh_id", "pos_h", "posh_id"}, {"pos_d", "posd_pard_id", "pardavimai_d", "pard_id"},
             {"mokejimai_d", "mokd_mokh_id", "mokejimai_h", "mokh_id"},
             {"mokejimai_h", "mokh_parh_id", "pardavimai_h", "parh_id"},
             {"mokejimai_h", "mokh_moko_id", "mok_operacijos", "moko_id"},
             {"mokejimai_h", "mokh_dar_id", "darbuotojai", "dar_id"},
             {"mok_avansas", "mav_parh_id", "pardavimai_h", "parh_id"}, {"bzurnalas", "bz_spl_id", "splanas", "spl_id"},
             {"bzurnalas", "bz_parh_id", "pardavimai_h", "parh_id"}, {"bzurnalas", "bz_mokh_id", "mokejimai_h", "mokh_id"},
             {"fifas", "fif_pre_id", "prekes", "pre_id"}, {"fifas", "fif_kur_id", "pardavimai_d", "pard_id"},
             {"fifas", "fif_pird_id", "pirkimai_d", "pird_id"}, {"serijiniai", "sn_pard_id", "pardavimai_d", "pard_id"},
             {"autooperacijos_d", "aopd_spl_id", "splanas", "spl_id"}, {"darbuotojai", "dar_par_id", "pareigos", "par_id"},
             {"teisiu_formos", "teif_tgr_id", "teigrupes", "tgr_id"}, {"teises", "tei_forma", "teisiu_formos", "teif_id"},
             {"teises", "tei_usergrup_id", "grupe", "grup_id"}, {"useriai", "user_grup_id", "grupe", "grup_id"},
             {"reportai_user", "repu_sab_id", "sablonai", "sab_id"}, {"reportai_user", "repu_user", "useriai", "user_pav"},
             {"rek_bankai", "rekb_ban_id", "bankai", "ban_id"}, {"sandeliai", "san_dar_id", "darbuotojai", "dar_id"}}) {
        std::string t = db::quote_ident(r.table), c = db::quote_ident(r.column);
        // Without this check a column that is NULL in every row would pass the one below, as there
        // would be nothing to look up.
        EXPECT_GT(scalar(db.conn(), "SELECT COUNT(*) FROM " + t + " WHERE " + c + " IS NOT NULL"), 0)
            << r.table << "." << r.column << " is never set";
        // The rows of the integer-key conversion (demo_firm_475.cpp) that name no row on purpose, and
        // the sale of demo_firm_647.cpp whose warehouse code the catalogue does not know.
        std::string on_purpose;
        // The exception goes by the key of the referring row, so it covers every reference checked
        // from that table. For pardavimai_d the condition becomes " AND x.pard_id NOT LIKE
        // 'D475%'", and it applies to both pard_parh_id and pard_pre_id. Other tables keep an
        // empty string and are checked in full.
        for (auto [table, key] : {std::pair{"pardavimai_d", "pard_id"}, {"perkelimai_d", "perd_id"}, {"fifas", "fif_id"}})
            if (std::string(r.table) == table) on_purpose = std::string(" AND x.") + key + " NOT LIKE 'D475%'";
        if (std::string(r.table) == "pardavimai_h") on_purpose = " AND x.parh_id NOT LIKE 'D647%'";
        // Counts rows whose set value finds no match in the target; NULL means no reference and is
        // left out. The alias x has to stay, because on_purpose names its column through it.
        EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM " + t + " x WHERE x." + c + " IS NOT NULL AND NOT EXISTS "
                                    "(SELECT 1 FROM " + db::quote_ident(r.target) + " y WHERE y." + db::quote_ident(r.key) +
                                    " = x." + c + ")" + on_purpose),
                  0)
            << r.table << "." << r.column;
    }
}

// A counter may run ahead of the numbers in its table but must not lag behind the largest one.
// Besides keys this covers two number columns, parh_nr under pardavimai_nr and bz_nr under the
// counter of the same name.
TEST(BaseDemoFirmRows, CountersCoverEveryKeyInUse) {
    StandinDb db("base", kLayBase);
    auto counters = query(db.conn(), "SELECT nr_lentele, nr_reiksme FROM nraktai");
    std::map<std::string, int64_t> value;
    // Names may come back padded with blanks, so they are cut after the last other character: in
    // "prekes   " that is index 5, and 5 + 1 = 6 characters remain. A name of blanks alone becomes
    // empty, because npos + 1 wraps to 0.
    for (const auto& r : counters.rows) value[r[0].text().substr(0, r[0].text().find_last_not_of(' ') + 1)] = r[1].integer();
    // The map keeps one entry per name, so two rows for the same counter would make it smaller
    // than the result set.
    EXPECT_EQ(value.size(), counters.size()) << "one row per counter";
    struct Numbered { const char *counter, *table, *column; };
    for (const Numbered& n : std::vector<Numbered>{
             {"prekes", "prekes", "pre_id"}, {"klientai", "klientai", "kln_id"}, {"darbuotojai", "darbuotojai", "dar_id"},
             {"pardavimai_h", "pardavimai_h", "parh_id"}, {"pardavimai_d", "pardavimai_d", "pard_id"},
             {"pardavimai_nr", "pardavimai_h", "parh_nr"}, {"pardavimaig_h", "pardavimaig_h", "pargh_id"},
             {"pardavimaig_d", "pardavimaig_d", "pargd_id"}, {"pirkimai_h", "pirkimai_h", "pirh_id"},
             {"pirkimai_d", "pirkimai_d", "pird_id"}, {"pirkimaig_h", "pirkimaig_h", "pirgh_id"},
             {"pirkimaig_d", "pirkimaig_d", "pirgd_id"}, {"perkelimai_h", "perkelimai_h", "perh_id"},
             {"perkelimai_d", "perkelimai_d", "perd_id"}, {"inventorizacija_h", "inventorizacija_h", "invh_id"},
             {"inventorizacija_d", "inventorizacija_d", "invd_id"}, {"uzsakymaip_h", "uzsakymaip_h", "uzsph_id"},
             {"uzsakymaip_d", "uzsakymaip_d", "uzspd_id"}, {"uzsakymait_h", "uzsakymait_h", "uzsth_id"},
             {"uzsakymait_d", "uzsakymait_d", "uzstd_id"}, {"bzurnalas", "bzurnalas", "bz_id"}, {"bz_nr", "bzurnalas", "bz_nr"},
             {"pos_h", "pos_h", "posh_id"}, {"pos_d", "pos_d", "posd_id"}, {"mokejimai_h", "mokejimai_h", "mokh_id"},
             {"mokejimai_d", "mokejimai_d", "mokd_id"}, {"mok_avansas", "mok_avansas", "mav_id"}, {"fifas", "fifas", "fif_id"}}) {
        SCOPED_TRACE(n.counter);
        // Stops before value[n.counter] below, which would quietly add a missing counter with the
        // value 0.
        ASSERT_TRUE(value.count(n.counter));
        auto keys = query(db.conn(), "SELECT " + db::quote_ident(n.column) + " FROM " + db::quote_ident(n.table));
        ASSERT_FALSE(keys.empty());
        int64_t largest = 0;
        for (const auto& r : keys.rows) {
            std::string k = r[0].text();
            k = k.substr(0, k.find_last_not_of(' ') + 1);
            // Only keys made wholly of digits count, as text keys such as those starting with D475
            // have no place in the number sequence. Keys "7", "D475A" and "0012" would give 12,
            // since leading zeros don't change the decimal value.
            if (!k.empty() && k.find_first_not_of("0123456789") == std::string::npos) largest = std::max<int64_t>(largest, std::stoll(k));
        }
        EXPECT_GE(value[n.counter], largest);
        // Guards the comparison above: if no key were numeric, largest would stay 0 and a counter
        // at 0 would pass without having covered anything.
        EXPECT_GT(largest, 0);
    }
}

TEST(BaseDemoFirmRows, PaymentOperationsOneToEighteenAndTheSettingsRow) {
    StandinDb db("base", kLayBase);
    auto ops = query(db.conn(), "SELECT moko_id FROM mok_operacijos ORDER BY moko_id");
    ASSERT_EQ(ops.size(), 18u);
    // With 18 rows in key order, row i holding i + 1 proves the ids run from 1 to 18 with no gap
    // and no repeat. The ASSERT before it fixes the count the loop relies on.
    for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops.rows[i][0].integer(), int64_t(i + 1));
    EXPECT_EQ(rows_of(db.conn(), "para"), 1);
    EXPECT_EQ(scalar(db.conn(), "SELECT para_6 FROM para"), 2);
    EXPECT_EQ(rows_of(db.conn(), "rekvizitai"), 1);
    // Lithuanian letters come back whole through the non-Unicode columns.
    EXPECT_EQ(query(db.conn(), "SELECT rek_pav FROM rekvizitai").rows[0][0].text().substr(0, 27), "UAB „Šiaurės prekyba“");
}

// Reads each table in a fixed order, since SQL promises none without ORDER BY and two equal tables
// could otherwise compare as different. Tables without a key sort by column position: nraktai by
// two columns, bz_nr by one, reportai_user by three. Entry i of the result belongs to kTables[i].
std::vector<db::ResultSet> every_table(db::Connection& c) {
    std::vector<db::ResultSet> out;
    for (const Keyed& t : kTables)
        out.push_back(query(c, "SELECT * FROM " + db::quote_ident(t.table) + " ORDER BY " +
                                   (t.key                                 ? db::quote_ident(t.key)
                                    : std::string(t.table) == "nraktai" ? "1, 2"
                                    : std::string(t.table) == "bz_nr"   ? "1"
                                                                        : "1, 2, 3")));
    return out;
}

// Lays two separate databases and compares them row by row, so a value that changes between runs,
// such as the current time or a random number, must not get into the base data or the demo firm.
TEST(BaseLay, TwoLaysGiveEqualRows) {
    StandinDb one, two;
    base::lay(one.conn(), {});
    base::lay(two.conn(), {});
    auto a = every_table(one.conn()), b = every_table(two.conn());
    ASSERT_EQ(a.size(), b.size());
    size_t total = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].rows, b[i].rows) << kTables[i].table;
        total += a[i].size();
    }
    // The bounds keep the comparison meaningful: above 300 rows shows the demo firm was really
    // laid, and below 3000 holds it to a small size at scale 1.
    EXPECT_GT(total, 300u);
    EXPECT_LT(total, 3000u);
}

// Each table falls into one of three cases: nraktai has more than 20 counters, the tables in the
// map have an exact count, and the rest must be empty. New fixed base data therefore needs an
// entry in the map.
TEST(BaseLay, EmptyGivesOnlyTheSettingsAndTheFixedBaseData) {
    StandinDb db;
    base::lay(db.conn(), {.scale = 1, .empty = true});
    const std::map<std::string, int64_t> fixed = {{"para", 1}, {"mok_operacijos", 18}, {"valiuta", 3}};
    for (const Keyed& t : kTables) {
        int64_t n = rows_of(db.conn(), t.table);
        if (std::string(t.table) == "nraktai") EXPECT_GT(n, 20);
        else if (fixed.count(t.table)) EXPECT_EQ(n, fixed.at(t.table)) << t.table;
        else EXPECT_EQ(n, 0) << t.table;
    }
    // With no demo rows no number has been used, so every counter has to start at 0.
    EXPECT_EQ(scalar(db.conn(), "SELECT COUNT(*) FROM nraktai WHERE nr_reiksme <> 0"), 0);
}

// The database already holds the demo firm when the second lay is tried. That call asks for the
// empty variant, which shows that the refusal depends on the existing tables and not on the
// options.
TEST(BaseLay, RefusesADatabaseThatHasTablesAndChangesNothing) {
    StandinDb db("base", kLayBase);
    int64_t before = rows_of(db.conn(), "prekes");
    try {
        base::lay(db.conn(), {.scale = 1, .empty = true});
        // Reached only if lay returns normally; FAIL then leaves the test at once, so the row
        // count below is compared only after a refusal.
        FAIL() << "laid over a database in use";
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("already has"), std::string::npos) << e.what();
    }
    EXPECT_EQ(rows_of(db.conn(), "prekes"), before);
}

// status is the program's exit code, or -1 when it couldn't be started or didn't exit by itself,
// for example when a signal ended it. output holds standard output and standard error together.
struct ProgramRun { int status; std::string output; };
ProgramRun run(const std::string& args) {
    // The command passes through the shell, so callers must quote arguments that hold characters
    // special to it. Errors are written to standard error, which popen doesn't capture, hence the
    // redirection.
    std::string cmd = std::string(BASE_SCHEMA_PROGRAM) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ProgramRun r{-1, ""};
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    // Closed only after the output has been read to its end, so the program is not cut off while
    // writing. pclose returns a wait status rather than the exit code, which is why the macros are
    // needed to get at the 1 or 2 the program returned.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
// A single quote can't stand inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Connection strings need this because the shell
// would take their semicolons as ends of commands.
std::string shell_quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the real program twice on one database. The first run lays the schema without a demo firm
// and exits with 0; the second finds those tables and exits with 1.
TEST(BaseSchemaProgram, LaysAnEmptyDatabaseAndRefusesItTheSecondTime) {
    StandinDb db;
    ProgramRun first = run("--connect " + shell_quote(db.connection_string()) + " --empty");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(rows_of(db.conn(), "mok_operacijos"), 18);
    ProgramRun second = run("--connect " + shell_quote(db.connection_string()));
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("already has"), std::string::npos) << second.output;
    // The second run left out --empty, so rows in prekes would mean that it laid the demo firm in
    // spite of refusing.
    EXPECT_EQ(rows_of(db.conn(), "prekes"), 0);
}

TEST(BaseSchemaProgram, BadArgumentsAndDeadConnectionsGiveClearErrorsWithoutThePassword) {
    // A command line it cannot take is status 2; a run that fails is status 1.
    struct Case { std::string args, says; int status; };
    // The cases with status 2 end while the command line is read, so "x" is never opened as a
    // connection. In "2x" the number parses as 2 but stops before the x, and the program accepts
    // only a text used up to its end. The case with a missing driver gets as far as opening the
    // connection and fails there with 1.
    for (const Case& c : std::vector<Case>{
             {"", "--connect is required", 2},
             {"--connect x --scale 0", "--scale needs a whole number", 2},
             {"--connect x --scale 2x", "--scale needs a whole number", 2},
             {"--connect x --bogus", "unknown argument: --bogus", 2},
             {"--connect 'DRIVER={No Such Driver};SERVER=x;UID=u;PWD=Sl4ptas!'", "base_schema: ", 1},
             {"--help", "Exit status: 0 laid", 0}}) {
        ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
        // Checked for every case, though only the one with the missing driver carries a password;
        // there the driver's own error text passes through to the output.
        EXPECT_EQ(r.output.find("Sl4ptas"), std::string::npos) << r.output;
    }
}

}  // namespace
