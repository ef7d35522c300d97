// Purchase amounts and cash-register amounts to four decimals, the price-revaluation counter, the
// technical flag of service orders, the per-invoice switch of summing posting templates and the
// debt and payment functions again.
#include "upgrade/v3x/steps.h"

namespace upgrade {

namespace {

void four_decimals(Step& s, std::string_view table, std::string_view column) {
    s.change_width(table, column, 4, "numeric(14,4)", {.probe = WidthProbe::Scale});
}

}  // namespace

void versija_374(Step& s) {
    s.begin("2014.11.03");
    four_decimals(s, "pirkimai_h", "pirh_gra_pirk");
    four_decimals(s, "pirkimai_h", "pirh_gra_pirkp");
    s.add_counter("perkainavimai", {.line = Line::none()});
    four_decimals(s, "pos_d", "posd_kaina");
    for (const char* column : {"posh_moketi", "posh_grazinti", "posh_grynais", "posh_kortele", "posh_ideti_pinigai",
                               "posh_isimti_pinigai"})
        four_decimals(s, "pos_h", column);
    s.add_column("servisas_h", "serh_techninis", "int", "0", {.table_test = false});
    s.add_column("autooperacijos_h", "aoph_nesumuoti_sf", "int", "0");
    for (const char* script :
         {"\\sql\\f_avansast_374.sql", "\\sql\\f_avansasp_374.sql", "\\sql\\f_apyvarta_kln_374.sql",
          "\\sql\\f_skolat_term_374.sql", "\\sql\\f_skolat_374.sql", "\\sql\\f_skolap_term_374.sql",
          "\\sql\\f_skolap_374.sql", "\\sql\\f_skola_kln_374.sql", "\\sql\\f_serv_mok_374.sql",
          "\\sql\\f_pirkg_mok_374.sql", "\\sql\\f_pirk_mok_374.sql", "\\sql\\f_pardg_mok_374.sql",
          "\\sql\\f_pard_mok_374.sql", "\\sql\\f_mok_kln_374.sql"})
        s.run_script(script);
}

}  // namespace upgrade
