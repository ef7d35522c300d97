// Consignment receipts: received and returned quantities of purchase lines and their totals on the
// headers, a second line id with its counter, a sixth FIFO quantity, the purchase lines by which
// serial numbers came in and went out; supplier reports, their rights, and the stock, cost-price
// and FIFO server objects made again.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

const char* const kScripts[] = {
    "\\sql\\f_lik_330.sql",          "\\sql\\f_lik1_330.sql",         "\\sql\\f_neigiamaslik_330.sql",
    "\\sql\\f_savik_pask_330.sql",   "\\sql\\f_savikp_pask_330.sql",  "\\sql\\f_pirk_pask_330.sql",
    "\\sql\\f_pirkp_pask_330.sql",   "\\sql\\f_paj_savik_330.sql",    "\\sql\\f_lik_bek_330.sql",
    "\\sql\\f_lik_savik_330.sql",    "\\sql\\p_in_detal_330.sql",     "\\sql\\p_lik_detal_330.sql",
    "\\sql\\f_pirk_vid_330.sql",     "\\sql\\f_pirkp_vid_330.sql",    "\\sql\\f_savik_vid_330.sql",
    "\\sql\\f_savikp_vid_330.sql",   "\\sql\\f_pardg_savik_330.sql",  "\\sql\\v_fifas_330.sql",
    "\\sql\\f_paj_330.sql",          "\\sql\\f_gauta_parduota_330.sql", "\\sql\\p_fifas1_330.sql",
    "\\sql\\f_gauta_330.sql",
};

}  // namespace

void versija_330(Step& s) {
    s.begin("2013.08.14");
    s.add_column("pirkimai_d", "pird_gauta", "numeric(10,3)", "0.000");
    s.add_column("pirkimai_d", "pird_grazinta", "numeric(10,3)", "0.000");
    s.add_column("pirkimai_d", "pird_id1", "char(10)", "", {.fill_nulls = false});
    s.add_index("pirkimai_d", "pird_id1");
    s.add_counter("pird_id1", {.line = Line::none()});
    s.add_columns("pirkimai_h", {
        {"pirh_gau_pirk", "numeric(10,3)", Null, "0.000"},
        {"pirh_gau_pirkp", "numeric(10,3)", Null, "0.000"},
        {"pirh_gra_pirk", "numeric(10,3)", Null, "0.000"},
        {"pirh_gra_pirkp", "numeric(10,3)", Null, "0.000"},
    });
    s.add_column("fifas", "fif_kiekis6", "numeric(14,3)", "0");
    s.add_index("fifas", "fif_kiekis6");
    for (const char* column : {"sn_pirkd_id_in", "sn_pirkd_id_out"}) {
        s.add_column("serijiniai", column, "char(10)", "", {.table_test = false, .fill_nulls = false});
        s.add_index("serijiniai", column);
        s.add_foreign_key("serijiniai", column, "pirkimai_d", "pird_id");
    }
    layouts::register_all(s, {layouts::kReceivedGoods, layouts::kReceivedGoods1});
    s.register_right("menu_pirk_atask7", "Meniu->Pirkimai->Atask.->Tiekėjų apyvartos", "menu.pirk.atask");
    s.register_right("menu_pirk_atask8", "Meniu->Pirkimai->Atask.->Gautos prekės", "menu.pirk.atask");
    s.register_right("menu_pirk_pirkk", "Meniu->Pirkimai->Konsignaciniai gavimai", "menu.pirk");
    for (const char* script : kScripts) s.run_script(script);
    s.exec("UPDATE para SET para_91 = 1");
}

}  // namespace upgrade
