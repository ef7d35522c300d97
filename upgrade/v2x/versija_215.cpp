// Storage places and the goods lying in them, the label printer of the workstation, label
// templates, document series of 8 characters, the bank line of the debit note and a FIFO rebuild.
#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_table.h"

namespace upgrade {

namespace {

// The document-line references of a stored lot, in the order of the table, with what each names.
struct Reference {
    const char* column;
    const char* table;
    const char* key;
};
const Reference kPlaceLineReferences[] = {
    {"vied_vieh_id", "vietos_h", "vieh_id"},
    {"vied_pre_id", "prekes", "pre_id"},
    {"vied_pird_id", "pirkimai_d", "pird_id"},
    {"vied_invd_id", "inventorizacija_d", "invd_id"},
    {"vied_pargd_id", "pardavimaig_d", "pargd_id"},
    {"vied_gamp_id", "gamyba_p", "gamp_id"},
    {"vied_perd_id_t", "perkelimai_d", "perd_id"},
    {"vied_perd_id_g", "perkelimai_d", "perd_id"},
    {"vied_gamz_id", "gamyba_z", "gamz_id"},
    {"vied_nurd_id", "nurasymai_d", "nurd_id"},
    {"vied_pard_id", "pardavimai_d", "pard_id"},
    {"vied_pirgd_id", "pirkimaig_d", "pirgd_id"},
    {"vied_serd_id", "servisas_d", "serd_id"},
};

struct Series {
    const char* table;
    const char* column;
    std::vector<const char*> indexes;  // dropped before the column is widened
};

// Each table with its keys is one unit: the next run looks for the table alone.
void places(Step& s) {
    s.unit([&] {
        if (!s.create_table("vietos_h", {{"vieh_id", "int IDENTITY (1, 1)", NotNull},
                                         {"vieh_san_id", "char(10)", Null},
                                         {"vieh_pav", "char(25)", Null, "' '"},
                                         {"vieh_aktyvus", "int", Null, "1"},
                                         {"vieh_unikalus", "int", Null, "1"},
                                         {"vieh_idata", "datetime", Null},
                                         {"vieh_ivede", "char(10)", Null},
                                         {"vieh_rdata", "datetime", Null},
                                         {"vieh_koregavo", "char(10)", Null}}))
            return;
        s.add_primary_key("vietos_h", "vieh_id");
        s.add_index("vietos_h", "vieh_pav");
        s.add_index("vietos_h", "vieh_san_id");
        s.add_foreign_key("vietos_h", "vieh_san_id", "sandeliai", "san_id");
    });
    s.add_column("sandeliai", "san_vietos", "int", "0");
    s.unit([&] {
        if (!s.create_table("vietos_d", {{"vied_id", "int IDENTITY (1, 1)", NotNull},
                                         {"vied_vieh_id", "int", Null},
                                         {"vied_pre_id", "char(10)", Null},
                                         {"vied_kiekis", "numeric(12,3)", Null, "0.000"},
                                         {"vied_data", "datetime", Null},
                                         {"vied_patvirtinta", "int", Null},
                                         {"vied_pird_id", "char(10)", Null},
                                         {"vied_invd_id", "char(10)", Null},
                                         {"vied_pargd_id", "char(10)", Null},
                                         {"vied_gamp_id", "char(10)", Null},
                                         {"vied_perd_id_t", "char(10)", Null},
                                         {"vied_perd_id_g", "char(10)", Null},
                                         {"vied_gamz_id", "char(10)", Null},
                                         {"vied_nurd_id", "char(10)", Null},
                                         {"vied_pard_id", "char(10)", Null},
                                         {"vied_pirgd_id", "char(10)", Null},
                                         {"vied_serd_id", "char(10)", Null},
                                         {"vied_idata", "datetime", Null},
                                         {"vied_ivede", "char(10)", Null},
                                         {"vied_rdata", "datetime", Null},
                                         {"vied_koregavo", "char(10)", Null}}))
            return;
        s.add_primary_key("vietos_d", "vied_id");
        for (const Reference& r : kPlaceLineReferences) {
            s.add_index("vietos_d", r.column);
            s.add_foreign_key("vietos_d", r.column, r.table, r.key);
        }
    });
}

void series_of_eight(Step& s) {
    const Series series[] = {
        {"pardavimai_h", "parh_serija", {"pardavimai_h_idx11", "parh_serija"}},
        {"pardavimaig_h", "pargh_serija", {"pardavimaig_h_idx8", "pargh_serija"}},
        {"pirkimai_h", "pirh_serija", {"pirh_serija"}},
        {"pirkimaig_h", "pirgh_serija", {"pirkimaig_h_idx7", "pirgh_serija"}},
        {"mokejimai_h", "mokh_serija", {"mokh_serija"}},
    };
    // Each width with its indexes is one unit: the next run looks at the width alone.
    for (const Series& c : series) s.unit([&] {
        if (tk::plotis_c(s, c.table, c.column) == db::Value(8)) return;
        for (const char* index : c.indexes) s.drop_by_name(c.table, index, Found::Index, {.line = Line::none()});
        {
            tk::Tolerated the_index_comes_back(s);
            s.change_width(c.table, c.column, 8, "char(8) COLLATE Lithuanian_CI_AS NULL", {.probe = WidthProbe::Chars});
        }
        s.add_index(c.table, c.column);
    });
}

}  // namespace

void versija_215(Step& s) {
    s.begin("2011.06.12");
    places(s);
    s.run_script("f_lik_viet_215.sql");
    s.run_script("f_lik_viet_pre_215.sql");
    add_user_label_printer_field(s);
    tk::prideti_sab(s, "at_pre1", "lipdukai51x39", "Prekių lipdukai 51x39");
    tk::prideti_sab(s, "at_pre1", "lipdukas1_51x39", "Prekių lipdukai 51x39 (2)");
    tk::prideti_sab(s, "prekes_dok", "lipdukas1_51x39", "Prekių lipdukai 51x39 (2)");
    series_of_eight(s);
    tk::prideti_sab(s, "pirkg_dok", "pirkg_dok2", "Debetinė sąskaita (2)");
    // The debit note of the purchase returns gets the bank line on every run.
    s.exec("UPDATE sablonai SET sab_text1 = ?t WHERE sab_rep_forma = 'pirkg_dok' AND sab_rep_reportas = 'pirkg_dok1'",
           {{"t", std::string("Mokėti į AB Pavyzdžių bankas sąskaitą LT129999999999999999, banko kodas 79999")}});
    s.delete_service_items_from_fifo(true);
    // One recompute per goods product, each checked on its own so that a failing one stops no other;
    // a recompute from the beginning may run twice, so the products go to the server many at a time.
    db::ResultSet goods = s.query("SELECT pre_id FROM prekes WHERE pre_tipas = 1");
    std::vector<db::Value> ids;
    for (const db::Row& r : goods.rows) ids.push_back(r[0]);
    tk::exec_each(s, "EXEC p_fifas1 ?pre, ?nuo", "pre", ids, {{"nuo", tk::kFifoFromStart}});
}

}  // namespace upgrade
