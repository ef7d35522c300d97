// Serial numbers: the product flag to verify them, the links to the document lines that bring a
// serial number in and take it out in place of the old purchase links, their functions, a block of
// spare settings, the right of invoice entry and the warranty template.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v1x/steps.h"

namespace upgrade {

namespace {

struct SerialLink {
    ColumnDef column;
    std::string_view ref_table = {}, ref_column = {};
};

// In the order they are added; the index on the existing serial number comes before the last.
const std::vector<SerialLink> kLinks = {
    {{"sn_data_out", "datetime"}},
    {{"sn_data_in", "datetime"}},
    {{"sn_pird_id_in", "char(10)"}, "pirkimai_d", "pird_id"},
    {{"sn_pargd_id_in", "char(10)"}, "pardavimaig_d", "pargd_id"},
    {{"sn_invd_id_in", "char(10)"}, "inventorizacija_d", "invd_id"},
    {{"sn_perd_id_in", "char(10)"}, "perkelimai_d", "perd_id"},
    {{"sn_gamp_id_in", "char(10)"}, "gamyba_p", "gamp_id"},
    {{"sn_parkd_id_in", "char(10)"}, "pardavimai_d", "pard_id"},
    {{"sn_pirgd_id_out", "char(10)"}, "pirkimaig_d", "pirgd_id"},
    {{"sn_pard_id_out", "char(10)"}, "pardavimai_d", "pard_id"},
    {{"sn_invd_id_out", "char(10)"}, "inventorizacija_d", "invd_id"},
    {{"sn_parkd_id_out", "char(10)"}, "pardavimai_d", "pard_id"},
    {{"sn_perd_id_out", "char(10)"}, "perkelimai_d", "perd_id"},
    {{"sn_gamz_id_out", "char(10)"}, "gamyba_z", "gamz_id"},
    {{"sn_nurd_id_out", "char(10)"}, "nurasymai_d", "nurd_id"},
    {{"sn_patvirtinta_in", "int", Null, "0"}},
    {{"sn_patvirtinta_out", "int", Null, "0"}},
};

// The old links, with the foreign key of each, go first; nothing is printed for them.
void drop_old_link(Step& s, std::string_view table, std::string_view column, std::string_view fk) {
    if (!tk::lentele(s, table) || !tk::laukas(s, table, column)) return;
    s.drop_by_name(table, fk, Found::Object, {.line = Line::none()});
    s.exec("ALTER TABLE " + db::quote_ident(table) + " DROP COLUMN " + db::quote_ident(column));
}

void add_link(Step& s, const SerialLink& l) {
    // Serial numbers that are there keep null in every new column, the two flags included.
    s.add_column("serijiniai", l.column, {.fill_nulls = false});
    s.add_index("serijiniai", l.column.name);
    if (!l.ref_table.empty()) s.add_foreign_key("serijiniai", l.column.name, l.ref_table, l.ref_column);
}

}  // namespace

void versija_133(Step& s) {
    s.begin();
    s.add_column("prekes", "pre_tikrinti_sn", "int", "0");

    drop_old_link(s, "serijiniai", "sn_pird_id_graz", "FK_serijiniai_pirkimai_d1");
    drop_old_link(s, "pirkimai_d", "pird_sn_id", "FK_pirkimai_d_serijiniai");

    for (const SerialLink& l : kLinks) add_link(s, l);
    s.add_index("serijiniai", "sn_pav");
    add_link(s, {{"sn_id_id", "int"}, "serijiniai", "sn_id"});

    for (const char* script : {"\\sql\\f_sn_data_in_133.sql", "\\sql\\f_sn_data_out_133.sql", "\\sql\\f_sn_lik_133.sql"})
        s.run_script(script);

    for (int n = 70; n <= 79; ++n) s.add_column("para", "para_" + std::to_string(n), "int", "0");

    s.run_script("\\sql\\f_isd_133.sql");
    s.register_right("pard_sf", "Pardavimai -> SF įvedimas", "pard");
    tk::prideti_sab(s, "pard_dok", "pard_gar1", text::kWarrantyConditions);
}

}  // namespace upgrade
