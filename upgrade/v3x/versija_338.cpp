// Promotions: the promotion headers and their lines with their counters, the promotion line a
// sales line or a service-order line was sold at, the promotions' menu right and their templates.
#include <vector>

#include "toolkit/templates.h"
#include "upgrade/v1x/texts_17x.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

const std::vector<ColumnDef> kHeader = {
    {"akch_id", "char(10)", NotNull},
    {"akch_pav", "char(120)"},
    {"akch_nr", "char(20)"},
    {"akch_prioritetas", "int", Null, "0"},
    {"akch_data_nuo", "datetime"},
    {"akch_data_iki", "datetime"},
    {"akch_patvirtinta", "int", Null, "0"},
    {"akch_pastaba", "char(250)", Null, "' '"},
};

const std::vector<ColumnDef> kLines = {
    {"akcd_id", "char(10)", NotNull},
    {"akcd_akch_id", "char(10)"},
    {"akcd_pre_id", "char(10)"},
    {"akcd_kaina", "numeric(14,6)", Null, "0"},
    {"akcd_kainap", "numeric(14,6)", Null, "0"},
    {"akcd_kiekis", "numeric(14,3)", Null, "0"},
};

// A document line's link to the promotion line whose price it was sold at; left null in the
// lines that exist.
void link_to_promotion_line(Step& s, std::string_view table, std::string_view column) {
    s.add_column(table, column, "char(10)", "", {.fill_nulls = false});
    s.add_index(table, column);
    s.add_foreign_key(table, column, "akcijos_d", "akcd_id");
}

}  // namespace

void versija_338(Step& s) {
    s.begin("2013.12.06");
    s.add_index("krosai", "kro_code1");
    s.add_index("krosai", "kro_code2");

    s.create_table("akcijos_h", kHeader, {.audit = true});
    s.add_primary_key("akcijos_h", "akch_id");
    for (const char* c : {"akch_data_nuo", "akch_data_iki", "akch_patvirtinta", "akch_nr"}) s.add_index("akcijos_h", c);

    s.create_table("akcijos_d", kLines, {.audit = true});
    s.add_primary_key("akcijos_d", "akcd_id");
    s.add_index("akcijos_d", "akcd_akch_id");
    s.add_foreign_key("akcijos_d", "akcd_akch_id", "akcijos_h", "akch_id");
    s.add_index("akcijos_d", "akcd_pre_id");
    s.add_foreign_key("akcijos_d", "akcd_pre_id", "prekes", "pre_id");

    for (const char* key : {"akcijos_h", "akcijos_d", "akcijos_nr"}) s.add_counter(key, {.line = Line::none()});
    s.run_script("\\sql\\f_nr_338.sql");

    link_to_promotion_line(s, "pardavimai_d", "pard_akcd_id");
    link_to_promotion_line(s, "servisas_d", "serd_akcd_id");
    s.run_script("\\sql\\f_akc_kiekis_338.sql");

    tk::prideti_sab(s, "pardk_dok", "xls_pardk_dok1", "Konsignacinio išdavimo važtaraštis su kiekiais (Excel)");
    tk::prideti_sab(s, "pard_dok", "xls_pard_dok1", "PVM sąskaita faktūra (Excel)");
    tk::prideti_sab(s, "pardk_dok", "xls_pard_dok1", "PVM sąskaita faktūra (Excel)");
    tk::prideti_sab(s, "uzsakp_dok", "xls_uzsakp_dok1", "Išankstinė sąskaita faktūra (Excel)");
    s.register_right("menu_ats_akc", "Meniu->Atsargos->Akcijos", "menu.ats");
    tk::prideti_sab(s, "akcijos", "akc1", "Akcijos prekių sąrašas");
    tk::prideti_sab(s, "akcijos", "predok_k2", text::kPriceLabel7x35);
}

}  // namespace upgrade
