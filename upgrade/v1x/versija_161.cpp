// The register of units in place of the products' unit texts, its rights, three markup levels,
// the table of stock reservations with its server objects, and the status and workers' text of
// service lines.
#include "platform/db/connection.h"
#include "platform/db/utf8.h"
#include "toolkit/text.h"
#include "toolkit/probes.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kVnt = {
    {"vnt_id", "int IDENTITY (1, 1)", NotNull},
    {"vnt_pav", "char(15)", Null, "(' ')"},
    {"vnt_pav_en", "char(15)", Null, "(' ')"},
    {"vnt_idata", "datetime"},
    {"vnt_ivede", "char(10)"},
    {"vnt_rdata", "datetime"},
    {"vnt_koregavo", "char(10)"},
};
constexpr int kVntPavWidth = 15;

const std::vector<ColumnDef> kLikPanaudotas = {
    {"likp_id", "int IDENTITY (1, 1)", NotNull},
    {"likp_parh_id", "char(10)"},
    {"likp_pard_id", "char(10)"},
    {"likp_serh_id", "char(10)"},
    {"likp_serd_id", "char(10)"},
    {"likp_perh_id", "char(10)"},
    {"likp_perd_id", "char(10)"},
    {"likp_pirgh_id", "char(10)"},
    {"likp_pirgd_id", "char(10)"},
    {"likp_san_id", "char(10)"},
    {"likp_pre_id", "char(10)"},
    {"likp_kiekis_out", "numeric(14,3)", Null, "(0.000)"},
    {"likp_kiekis_in", "numeric(14,3)", Null, "(0.000)"},
    {"likp_pakuote", "int", Null, "(0)"},
    {"likp_pakuoteje", "numeric(10,3)", Null, "(0.000)"},
    {"likp_data", "datetime"},
    {"likp_ivesta", "int", Null, "(0)"},
};
struct Reference {
    std::string_view column, table, key;
};
const std::vector<Reference> kLikpReferences = {
    {"likp_parh_id", "pardavimai_h", "parh_id"},
    {"likp_serh_id", "servisas_h", "serh_id"},
    {"likp_perh_id", "perkelimai_h", "perh_id"},
    {"likp_pirgh_id", "pirkimaig_h", "pirgh_id"},
    {"likp_san_id", "sandeliai", "san_id"},
};

const std::vector<GroupDef> kVntGroupMenu = {{"menu.reg.vnt", "menu.reg", "vnt"}};
const std::vector<RightDef> kVntRightMenu = {{"menu_reg_vnt", "menu.reg.vnt", "Meniu -> Registrai -> vnt"}};
const std::vector<GroupDef> kVntGroup = {{"vnt", "", "vnt"}};
const std::vector<RightDef> kVntRights = {
    {"vnt_na", "vnt", "vnt ->Naujas"},
    {"vnt_ta", "vnt", "vnt ->Taisyti"},
    {"vnt_tr", "vnt", "vnt ->Trinti"},
};

// A product's text column, its English twin and the register column that takes its reference.
struct UnitText {
    std::string_view text, english, reference;
};
const UnitText kUnitTexts[] = {
    {"pre_vnt", "pre_vnt_en", "pre_vnt_id"},
    {"pre_pak", "pre_pak_en", "pre_pak_id"},
};

std::string trimmed(std::string_view column) { return "LTRIM(RTRIM(" + std::string(column) + "))"; }

// The English text of a unit: the first that a product gives it with either of its texts.
std::string english_of_unit() {
    std::string out = "(SELECT MIN(en) FROM (";
    bool first = true;
    for (const UnitText& u : kUnitTexts) {
        if (!first) out += " UNION ALL ";
        first = false;
        out += "SELECT " + trimmed(u.english) + " AS en FROM prekes WHERE " + trimmed(u.text) + " = ?pav AND " +
               std::string(u.english) + " <> ''";
    }
    return out + ") AS e)";
}

// The products whose text of this column the register does not hold: a unit text that does not
// fit `vnt_pav` (and so has no reference), or an English text other than its unit's.
long long not_carried(Step& s, std::string_view column) {
    for (const UnitText& u : kUnitTexts) {
        std::string text(u.text), en(u.english), ref(u.reference);
        if (column == u.text)
            return s.count("SELECT COUNT(*) FROM prekes WHERE " + text + " <> '' AND " + ref + " IS NULL");
        if (column == u.english)
            return s.count("SELECT COUNT(*) FROM prekes LEFT JOIN vnt ON vnt.vnt_id = prekes." + ref + " WHERE " + en +
                           " <> '' AND (vnt.vnt_id IS NULL OR " + trimmed("vnt.vnt_pav_en") + " <> " + trimmed(en) + ")");
    }
    return 0;
}

// True while products hold a unit text that the register could take and no reference to it: what
// the conversion leaves is every such text referred to (a product column or reference column that
// is missing counts as not yet converted).
bool conversion_due(Step& s) {
    for (const UnitText& u : kUnitTexts) {
        if (!tk::laukas(s, "prekes", u.text)) continue;
        if (!tk::laukas(s, "prekes", u.reference)) return true;
        std::string text(u.text);
        if (s.count("SELECT COUNT(*) FROM prekes WHERE " + text + " <> '' AND " + std::string(u.reference) +
                    " IS NULL AND LEN(" + trimmed(text) + ") <= " + std::to_string(kVntPavWidth)) > 0)
            return true;
    }
    return false;
}

void convert_units(Step& s) {
    s.create_table("vnt", kVnt);
    s.add_primary_key("vnt", "vnt_id", {.line = lines::kPirminisRaktas});
    s.add_index("vnt", "vnt_pav");
    for (const UnitText& u : kUnitTexts) {
        s.add_column("prekes", u.reference, "int", {});
        s.add_index("prekes", u.reference);
        s.add_foreign_key("prekes", u.reference, "vnt", "vnt_id");
    }

    // One register row per unit text, letter case aside as the server compares; a text longer
    // than the register's name has no row and stays in its product's column. A text the register
    // holds already (from a run that ended half-way) is not added again.
    db::ResultSet texts = s.query("SELECT " + trimmed("pre_vnt") + " AS pav FROM prekes UNION SELECT " +
                                  trimmed("pre_pak") + " FROM prekes");
    for (size_t i = 0; i < texts.size(); ++i) {
        const db::Value& pav = texts.rows[i][0];
        if (pav.is_null() || tk::trim(pav.text()).empty()) continue;
        if (db::utf8::chars(tk::trim(pav.text())).size() > kVntPavWidth) continue;
        s.exec("INSERT INTO vnt (vnt_pav, vnt_pav_en, vnt_ivede, vnt_idata) SELECT ?pav, ISNULL(" + english_of_unit() +
                   ", ' '), ?user, GETDATE() WHERE NOT EXISTS (SELECT 1 FROM vnt WHERE " + trimmed("vnt_pav") +
                   " = ?pav)",
               {{"pav", pav}, {"user", s.session().system_user}});
    }
    for (const UnitText& u : kUnitTexts) {
        std::string text(u.text), ref(u.reference);
        s.exec("UPDATE prekes SET " + ref + " = vnt.vnt_id FROM prekes JOIN vnt ON " + trimmed("vnt.vnt_pav") + " = " +
               trimmed("prekes." + text) + " WHERE prekes." + text + " <> ''");
    }

    // The old columns go, each with its default; one that holds a text the register could not
    // take stays, so that no product loses it.
    for (std::string_view column : {"pre_vnt", "pre_vnt_en", "pre_pak", "pre_pak_en"}) {
        if (!tk::lentele(s, "prekes") || !tk::laukas(s, "prekes", column)) continue;
        if (long long kept = not_carried(s, column); kept > 0) {
            s.say("Paliekamas laukas " + std::string(column) + std::string(text::kOnTable) + "prekes: netelpa i vnt " +
                  std::to_string(kept) + " prekiu tekstai");
            continue;
        }
        std::string df = "DF_prekes_" + std::string(column);
        if (tk::fk(s, df)) s.exec("ALTER TABLE prekes DROP CONSTRAINT " + db::quote_ident(df));
        s.exec("ALTER TABLE prekes DROP COLUMN " + db::quote_ident(column));
    }
}

// The register, the products' references and the drop of their old columns are one unit, run when
// the register is missing or when a run ended before it left its conversion done (the register is
// there, a product's unit text is not referred to): a run that found the table alone would leave
// the register empty and the old columns in place for good.
void units_register(Step& s) {
    if (tk::lentele(s, "vnt") && !conversion_due(s)) return;
    s.unit([&] { convert_units(s); });
}

// The single markup becomes level A; levels B and C follow it.
void markup_levels(Step& s, std::string_view table, std::string_view old_column) {
    std::string t(table), a = std::string(old_column) + "_a";
    if (tk::lentele(s, table) && !tk::laukas(s, table, a)) {
        s.say("pervadinamas laukas " + a + std::string(text::kOnTable) + t);
        s.exec("EXEC sp_rename ?from, ?to, 'COLUMN'", {{"from", t + "." + std::string(old_column)}, {"to", a}});
    }
    s.exec("UPDATE " + t + " SET " + a + " = 0 WHERE " + a + " IS NULL");
    for (const char* level : {"_b", "_c"}) {
        std::string c = std::string(old_column) + level;
        s.add_column(table, c, "numeric(8,2)", "(0)", {.fill_nulls = false});
        s.exec("UPDATE " + t + " SET " + c + " = 0 WHERE " + c + " IS NULL");
    }
}

// The table with its keys and indexes in one unit, as the next run looks for the table alone.
void reservations(Step& s) {
    if (!s.create_table("lik_panaudotas", kLikPanaudotas)) return;
    s.add_primary_key("lik_panaudotas", "likp_id", {.line = lines::kPirminisRaktas});
    for (const Reference& r : kLikpReferences) {
        s.add_index("lik_panaudotas", r.column);
        s.add_foreign_key("lik_panaudotas", r.column, r.table, r.key);
    }
    s.add_index("lik_panaudotas", "likp_ivesta");
}

void service_lines(Step& s) {
    s.add_column("servisas_d", "serd_dar_pav", "char(100)", "('')");
    s.add_column("servisas_d", "serd_stat_id", "int", {});
    s.add_index("servisas_d", "serd_stat_id");
    s.add_foreign_key("servisas_d", "serd_stat_id", "statusai", "stat_id");
    // The ordering column with its statuses is one unit: the next run looks for the column alone.
    s.unit([&] {
        if (!s.add_column("statusai", "stat_servd", "int", "(0)")) return;
        s.add_index("statusai", "stat_servd");
        s.exec("UPDATE statusai SET stat_servd = 10 WHERE stat_id = 12");
        for (auto [id, pav, order] : {std::tuple{19, "Vykdomas", 20}, {20, "Sustabdytas", 30}, {21, "Atliktas", 40},
                                      {22, "Atšauktas", 50}})
            s.exec("INSERT INTO statusai (stat_id, stat_pav, stat_servd) VALUES (?id, ?pav, ?servd)",
                   {{"id", id}, {"pav", std::string(pav)}, {"servd", order}});
    });
    s.add_column("servisas_dar", "serdar_serd_id", "char(10)", {});
    s.add_index("servisas_dar", "serdar_serd_id");
    s.add_foreign_key("servisas_dar", "serdar_serd_id", "servisas_d", "serd_id");
}

}  // namespace

void versija_161(Step& s) {
    s.begin("2010.10.28");
    units_register(s);

    register_groups(s, kVntGroupMenu);
    register_rights(s, kVntRightMenu);
    register_groups(s, kVntGroup);
    register_rights(s, kVntRights);

    markup_levels(s, "klientai", "kln_antkainis");
    markup_levels(s, "pirkimai_h", "pirh_antkainis");
    markup_levels(s, "uzsakymait_h", "uzsth_antkainis");

    s.unit([&] { reservations(s); });
    s.exec("UPDATE para SET para_93 = 1, para_94 = 1");
    for (const char* script : {"\\sql\\f_llik_161.sql", "\\sql\\f_naudojama_161.sql", "\\sql\\p_likp_161.sql",
                               "\\sql\\f_pard_pask_161.sql"})
        s.run_script(script);
    service_lines(s);
}

}  // namespace upgrade
