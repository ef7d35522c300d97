// The detailed goods movement as a spreadsheet; lines of returnable packaging carry its line kind;
// the FIFO procedure; a sales invoice and a packing list in English.
#include <string>

#include "platform/db/connection.h"
#include "toolkit/templates.h"
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_632(Step& s) {
    s.begin("2019.11.19");
    tk::prideti_sab(s, "at_prekes_det", "xls_prekes_det", "Detalus prekių judėjimas (Excel)");
    // On every run; a line of no kind is not of kind 3 either.
    for (auto [table, kind, product] : {std::tuple{"pirkimai_d", "pird_tipas", "pird_pre_id"},
                                        {"perkelimai_d", "perd_tipas", "perd_pre_id"},
                                        {"pardavimai_d", "pard_tipas", "pard_pre_id"},
                                        {"servisas_d", "serd_tipas", "serd_pre_id"}}) {
        const std::string k = db::quote_ident(kind);
        s.exec("UPDATE " + db::quote_ident(table) + " SET " + k + " = 3 WHERE (" + k + " <> 3 OR " + k +
               " IS NULL) AND " + db::quote_ident(product) + " IN (SELECT pre_id FROM prekes WHERE pre_tipas = 3)");
    }
    v6::run_scripts(s, {"p_fifas1_632"});
    tk::prideti_sab(s, "pard_dok", "pard_sf80", "Sąskaita faktūra anglų kalba");
    tk::prideti_sab(s, "pard_dok", "pard_sf81", "Pakavimo lapas anglų kalba");
}

}  // namespace upgrade
