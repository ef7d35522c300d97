// Fixed assets: items marked as assets with their depreciation settings, depreciation documents with
// their counters, posting template and rights, write-offs of assets with their template and journal
// number, the asset, depreciation and cash accounts of the settings row, and the asset reports.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/cash_reports.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kHeaderTable =
    "CREATE TABLE amortizacija_h (amoh_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "amoh_san_id char(10) COLLATE Lithuanian_CI_AS NULL, amoh_aoph_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "amoh_spl_id char(15) COLLATE Lithuanian_CI_AS NULL, amoh_nr char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "amoh_data datetime NULL, amoh_nuo datetime NULL, amoh_iki datetime NULL, "
    "amoh_nsuma numeric (14,4) NULL DEFAULT (0), amoh_nsumap numeric (14,4) NULL DEFAULT (0), "
    "amoh_patvirtinta int NULL DEFAULT (0), amoh_bz_nr char(20) COLLATE Lithuanian_CI_AS NULL, "
    "amoh_idata datetime NULL, amoh_rdata datetime NULL, amoh_ivede char(10) NULL, amoh_koregavo char(10) NULL) "
    "ON [PRIMARY]";
constexpr const char* kLineTable =
    "CREATE TABLE amortizacija_d (amod_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "amod_amoh_id char(10) COLLATE Lithuanian_CI_AS NULL, amod_pre_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "amod_spl_id char(15) COLLATE Lithuanian_CI_AS NULL, amod_iverte numeric (14,4) NULL DEFAULT (0), "
    "amod_ivertep numeric (14,4) NULL DEFAULT (0), amod_lik_verte_iki numeric (14,4) NULL DEFAULT (0), "
    "amod_kiekis numeric (8,3) NULL DEFAULT (0), amod_nusidev_norma numeric (14,6) NULL DEFAULT (0), "
    "amod_nverte numeric (16,6) NULL DEFAULT (0), amod_nvertep numeric (16,6) NULL DEFAULT (0), "
    "amod_lik_verte_po numeric (14,4) NULL DEFAULT (0), amod_pvm numeric (6,2) NULL DEFAULT (0), "
    "amod_eilnr int NULL DEFAULT (0), amod_idata datetime NULL, amod_rdata datetime NULL, "
    "amod_ivede char(10) NULL, amod_koregavo char(10) NULL) ON [PRIMARY]";

// A column with the table and key it refers to.
struct Ref {
    const char *column, *table, *key;
};

// Settings fields of accounts and the account each starts with, sent as a number.
struct Account {
    const char* field;
    int value;
};
constexpr Account kAccounts[] = {
    {"para_ilgalaik_mat", 1227}, {"para_ilgalaik_nemat", 1128}, {"para_nusidev_sanaudos", 611}, {"para_gryni", 275}};

// A posting-template line: where the amount comes from (1 header, 2 lines), where the account
// comes from (1 the document, 2 the line's own), the account, the one amount selector set, the
// sides of a positive and a negative amount, the text rule and the fixed text.
struct TemplateLine {
    int hiddet, grup;
    const char* spl;  // null: the document's account
    const char* amount;
    int teig, neig, turinys;
    const char* text;
};
struct AssetTemplate {
    const char *id, *kind, *name;
    std::vector<TemplateLine> lines;
};
const AssetTemplate kDepreciation{"amort2", "amort", "Ilg. turto nusidėvėjimas",
                                  {{1, 2, "611", "aopd_suma1", 1, 2, 3, "Nusidėvėjimo sąnaudos "},
                                   {2, 1, nullptr, "aopd_suma1", 2, 1, 2, ""}}};
const AssetTemplate kAssetWriteOff{"nur_it2", "nur_it", "Ilg. turto nurašymas",
                                   {{1, 2, "1220", "aopd_suma1", 2, 1, 3, "IT įsigyjimo savikaina "},
                                    {2, 2, "611", "aopd_suma3", 1, 2, 3, "Likutinė vertė"},
                                    {2, 1, nullptr, "aopd_suma2", 1, 2, 2, ""}}};

// The template with its lines unless a header of its kind and id exists (its lines are then left
// as they are, even none). The lines go in only when the header did: otherwise they would join a
// template of that id and another kind, and the next run would add them once more.
void seed_template(Step& s, const AssetTemplate& t) {
    const db::Params key{{"id", std::string(t.id)}, {"kind", std::string(t.kind)}};
    if (s.count("SELECT COUNT(*) FROM autooperacijos_h WHERE aoph_kas = ?kind AND aoph_id = ?id", key) > 0) return;
    db::Params header = key;
    header.emplace_back("name", std::string(t.name));
    if (s.exec("INSERT INTO autooperacijos_h (aoph_id, aoph_kas, aoph_pav, aoph_pagrindinis, aoph_aktyvus, "
               "aoph_sumuoti, aoph_nesumuoti_sf) VALUES (?id, ?kind, ?name, 1, 1, 0, 0)",
               header))
        return;
    for (const TemplateLine& l : t.lines)
        s.exec("INSERT INTO autooperacijos_d (aopd_aoph_id, aopd_hiddet, aopd_grup, aopd_spl_id, " +
                   db::quote_ident(l.amount) +
                   ", aopd_numeris, aopd_teig_debkre, aopd_neig_debkre, aopd_turinys, aopd_turinys_pav) "
                   "VALUES (?id, ?hiddet, ?grup, ?spl, 1, 1, ?teig, ?neig, ?turinys, ?text)",
               {{"id", std::string(t.id)},
                {"hiddet", l.hiddet},
                {"grup", l.grup},
                {"spl", l.spl ? db::Value(std::string(l.spl)) : db::Value()},
                {"teig", l.teig},
                {"neig", l.neig},
                {"turinys", l.turinys},
                {"text", std::string(l.text)}});
}

}  // namespace

void versija_399(Step& s) {
    s.begin("2015.06.12");
    // The registrations and the script of steps 3.97 and 3.98 once more.
    cash_reports(s);

    // The index of the asset flag only in the run that adds it.
    if (s.add_column("prekes", "pre_ilgalaikis", "int", "(0)")) s.add_index("prekes", "pre_ilgalaikis");
    s.add_columns("prekes", {{"pre_nusidev_men", "numeric (14,3)", Null, "(0.00)"},
                             {"pre_nusidev_iki", "numeric (6,2)", Null, "(0.00)"},
                             {"pre_nusidev_kas", "int", Null, "(0)"},
                             {"pre_nusidev_nuo", "datetime"}});

    // Keys, indexes and foreign keys of the new tables only in the run that creates them.
    if (s.create_table("amortizacija_h", kHeaderTable)) {
        s.add_primary_key("amortizacija_h", "amoh_id");
        for (const char* c : {"amoh_bz_nr", "amoh_nr", "amoh_data", "amoh_nuo", "amoh_iki", "amoh_patvirtinta"})
            s.add_index("amortizacija_h", c);
        for (const Ref& r : {Ref{"amoh_san_id", "sandeliai", "san_id"}, Ref{"amoh_aoph_id", "autooperacijos_h", "aoph_id"},
                             Ref{"amoh_spl_id", "splanas", "spl_id"}}) {
            s.add_index("amortizacija_h", r.column);
            s.add_foreign_key("amortizacija_h", r.column, r.table, r.key);
        }
    }
    if (s.create_table("amortizacija_d", kLineTable)) {
        s.add_primary_key("amortizacija_d", "amod_id");
        for (const Ref& r : {Ref{"amod_amoh_id", "amortizacija_h", "amoh_id"}, Ref{"amod_pre_id", "prekes", "pre_id"},
                             Ref{"amod_spl_id", "splanas", "spl_id"}}) {
            s.add_index("amortizacija_d", r.column);
            s.add_foreign_key("amortizacija_d", r.column, r.table, r.key);
        }
    }

    // The account goes as a number and the field keeps its text; only in the run that adds the
    // field, so an installation's own value stays.
    for (const Account& a : kAccounts)
        if (s.add_column("para", a.field, "char(15)", ""))
            s.exec("UPDATE para SET " + db::quote_ident(a.field) + " = ?v", {{"v", a.value}});

    s.run_script("sql\\f_inline1_399.sql");
    for (const char* key : {"amortizacija_h", "amortizacija_d", "amortizacija_nr"})
        s.add_counter(key, {.line = Line::none()});
    seed_template(s, kDepreciation);

    s.register_group("amo", "Nusidėvėjimas", "");
    for (const auto& [id, title] : {std::pair{"amort_na", "Nusidėvėjimas ->Naujas"},
                                    std::pair{"amort_ta", "Nusidėvėjimas ->Taisyti"},
                                    std::pair{"amort_tr", "Nusidėvėjimas ->Trinti"},
                                    std::pair{"amort_sp", "Nusidėvėjimas ->Spausdinti"},
                                    std::pair{"amort_dok", "Nusidėvėjimas ->Dokumentas"}})
        s.register_right(id, title, "amo", {.line = lines::kPridedamaTeise});

    if (s.add_column("nurasymai_h", "nurh_ilgalaikis", "int", "(0)")) s.add_index("nurasymai_h", "nurh_ilgalaikis");
    // The template link and the journal number: their index and key are tried on every run.
    s.add_column("nurasymai_h", "nurh_aoph_id", "char(10)", "");
    s.add_index("nurasymai_h", "nurh_aoph_id");
    s.add_foreign_key("nurasymai_h", "nurh_aoph_id", "autooperacijos_h", "aoph_id");
    s.add_column("nurasymai_h", "nurh_bz_nr", "char(10)", "");
    s.add_index("nurasymai_h", "nurh_bz_nr");
    seed_template(s, kAssetWriteOff);

    for (const char* f : {"\\sql\\f_nr_399.sql", "\\sql\\f_perkelta_399.sql", "\\sql\\f_nudeveta_savik_399.sql",
                          "\\sql\\f_lik_verte_399.sql", "\\sql\\f_verte_min_399.sql", "\\sql\\p_fifas1_399.sql"})
        s.run_script(f);

    tk::prideti_sab(s, "at_buh_itpirk", "at_buh_itpirk1", "Įsigytas ilgalaikis turtas per laikotarpį");
    tk::prideti_sab(s, "at_buh_itdatai", "at_buh_itdatai", "Ilgalaikio turto sąrašas datai");
    tk::prideti_sab(s, "at_buh_itnusidevej", "at_buh_itnusidevej1", "Ilgalaikio turto nusidėvėjimas per laikotarpį");
    tk::prideti_sab(s, "at_pre1", "predok_k11a", text::kPriceTag7x4);
}

}  // namespace upgrade
