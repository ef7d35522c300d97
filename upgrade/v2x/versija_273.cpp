// Supplier price lists with their counter and rights, import and export flags of documents in a
// foreign currency, the change-history triggers of the five document headers, and the templates
// and report rights of purchase put-away sheets, imports and exports.
#include <vector>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/v1x/rights.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

namespace {

constexpr const char* kHeaders =
    "CREATE TABLE kainynai_tiek_h ("
    "kaith_id char(10) COLLATE Lithuanian_CI_AS NOT NULL, "
    "kaith_kln_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "kaith_pav char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaith_nuo datetime NULL, "
    "kaith_iki datetime NULL, "
    "kaith_val_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "kaith_idata datetime NULL, "
    "kaith_rdata datetime NULL, "
    "kaith_ivede char(10) NULL, "
    "kaith_koregavo char(10) NULL"
    ") ON [PRIMARY]";

constexpr const char* kLines =
    "CREATE TABLE kainynai_tiek_d ("
    "kaitd_id int IDENTITY (1, 1) NOT NULL, "
    "kaitd_kaith_id char(10) COLLATE Lithuanian_CI_AS NULL, "
    "kaitd_barkodas char(35) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_code char(15) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_gamkodas char(25) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_pav char(100) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_vnt char(10) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_gamint char(50) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_kiekis numeric(12,3) NULL DEFAULT (0.000), "
    "kaitd_pirk numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_a numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_ap numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_b numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_bp numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_c numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_pard_cp numeric(14,4) NULL DEFAULT (0.0000), "
    "kaitd_netto numeric(12,3) NULL DEFAULT (0.000), "
    "kaitd_brutto numeric(12,3) NULL DEFAULT (0.000), "
    "kaitd_paieska char(240) COLLATE Lithuanian_CI_AS NULL DEFAULT (''), "
    "kaitd_idata datetime NULL, "
    "kaitd_rdata datetime NULL, "
    "kaitd_ivede char(10) NULL, "
    "kaitd_koregavo char(10) NULL"
    ") ON [PRIMARY]";

const std::vector<GroupDef> kPriceListGroup = {{"kaint", "", "Tiekėjų kainynai"}};
const std::vector<RightDef> kPriceListRights = {
    {"kaint_na", "kaint", "Tiekėjų kainynai -> Naujas"},
    {"kaint_ta", "kaint", "Tiekėjų kainynai -> Taisyti"},
    {"kaint_tr", "kaint", "Tiekėjų kainynai -> Trinti"},
    {"kaint_sp", "kaint", "Tiekėjų kainynai -> Spausdinti"},
    {"kaint_dok", "kaint", "Tiekėjų kainynai -> Dokumentas"},
    {"kaint_pre_iv", "kaint", "Tiekėjų kainynai -> prekes->ivesti"},
    {"kaint_pre_ta", "kaint", "Tiekėjų kainynai -> prekes-> taisyti"},
    {"kaint_pre_tr", "kaint", "Tiekėjų kainynai -> prekes-> trinti"},
    {"menu_pirk_kaint", "menu.pirk", "Meniu->Pirkimai->Tiekėjų kainynai"},
};
// menu_pirk_atask6 is already the stock-turnover report's id, which keeps its row.
const std::vector<RightDef> kCustomsRights = {
    {"menu_pirk_atask6", "menu.pirk.atask", "Meniu->Pirkimai->\"Importo muitinei\""},
    {"menu_pard_atask9", "menu.pard.atask", "Meniu->Pardavimai->\"Eksporto muitinei\""},
};

// The document headers flagged as an import or an export when their currency is not the litas.
struct Flag {
    const char* table;
    const char* column;
    const char* currency;
};
const Flag kFlags[] = {
    {"pirkimai_h", "pirh_importas", "pirh_val_id"},
    {"pirkimaig_h", "pirgh_importas", "pirgh_val_id"},
    {"pardavimai_h", "parh_eksportas", "parh_val_id"},
    {"pardavimaig_h", "pargh_eksportas", "pargh_val_id"},
    {"servisas_h", "serh_eksportas", "serh_val_id"},
};

const char* const kHistoryTriggers[] = {
    "tr_pirh_istorija_273.sql", "tr_pirgh_istorija_273.sql", "tr_parh_istorija_273.sql",
    "tr_pargh_istorija_273.sql", "tr_serh_istorija_273.sql",
};

void price_lists(Step& s) {
    // The keys, indexes and references are each looked for on every run, whether or not the
    // table was made now; the indexes and keys ask for the table no more than the index.
    s.create_table("kainynai_tiek_h", kHeaders);
    s.add_primary_key("kainynai_tiek_h", "kaith_id", {.table_test = false});
    s.add_index("kainynai_tiek_h", "kaith_kln_id", {.table_test = false});
    s.add_foreign_key("kainynai_tiek_h", "kaith_kln_id", "klientai", "kln_id");
    s.add_index("kainynai_tiek_h", "kaith_val_id", {.table_test = false});
    s.add_foreign_key("kainynai_tiek_h", "kaith_val_id", "valiuta", "val_id");
    s.add_index("kainynai_tiek_h", "kaith_nuo", {.table_test = false});
    s.add_index("kainynai_tiek_h", "kaith_iki", {.table_test = false});

    s.create_table("kainynai_tiek_d", kLines);
    s.add_primary_key("kainynai_tiek_d", "kaitd_id", {.table_test = false});
    s.add_index("kainynai_tiek_d", "kaitd_kaith_id", {.table_test = false});
    s.add_foreign_key("kainynai_tiek_d", "kaitd_kaith_id", "kainynai_tiek_h", "kaith_id");
}

void import_export_flags(Step& s) {
    // Derived once, when the flag comes: a document whose currency changes later keeps its flag.
    // A document without a currency counts as one in litas.
    for (const Flag& f : kFlags) {
        // One unit with the addition: the next run looks for the column alone.
        s.unit([&] {
            if (s.add_column(f.table, f.column, "int", "0"))
                s.exec("UPDATE " + db::quote_ident(f.table) + " SET " + db::quote_ident(f.column) + " = 1 WHERE " +
                           db::quote_ident(f.currency) + " <> ?home",
                       {{"home", "LTL"}});
        });
        s.add_index(f.table, f.column);
    }
}

}  // namespace

void versija_273(Step& s) {
    s.begin("2012.06.27");
    tk::prideti_sab(s, "pard_dok", "pard_sut2", "Pardavimo sutartis");
    price_lists(s);
    s.run_script("p_pre_viet_273.sql");
    s.add_counter("kainynai_tiek_h", {.line = Line::none()});
    register_groups(s, kPriceListGroup);
    register_rights(s, kPriceListRights);
    import_export_flags(s);
    for (const char* script : kHistoryTriggers) s.run_script(script);
    tk::prideti_sab(s, "pirk_dok", "pirk_alapas1", "Prekių padėjimo į vietas lapas");
    tk::prideti_sab(s, "pirkimai", "pirk2", "Pirkimų sąrašas (2)");
    tk::prideti_sab(s, "at_pirk4", "at_pirk4a", "Importo muitinei ataskaita");
    tk::prideti_sab(s, "at_pard11", "at_pard11a", "Eksporto muitinei ataskaita");
    register_rights(s, kCustomsRights);
}

}  // namespace upgrade
