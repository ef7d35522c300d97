// Extra costs of a document (other, transport, installation) on service orders and purchases, a
// cost-price addition on their lines and on sale lines; the purchase's former additional costs move
// into the other costs.
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_321(Step& s) {
    s.begin("2013.04.25");
    const ColumnOptions no_table_test{.table_test = false};
    s.add_column("servisas_h", "serh_islaidos_kitos", "numeric(14,4)", "0.0000", no_table_test);
    s.add_column("servisas_h", "serh_islaidos_transp", "numeric(14,4)", "0.0000", no_table_test);
    s.add_column("servisas_h", "serh_islaidos_montav", "numeric(14,4)", "0.0000", no_table_test);
    s.add_column("servisas_d", "serd_savik_plus", "numeric(14,6)", "0.000000", no_table_test);
    s.add_column("pardavimai_d", "pard_savik_plus", "numeric(14,6)", "0.000000", no_table_test);
    if (s.add_column("pirkimai_h", "pirh_islaidos_kitos", "numeric(14,4)", "0.0000", no_table_test)) {
        // The copy follows the fill, so a purchase without additional costs (null) keeps null. The
        // default is dropped under the name the server gave it on the database this was made on;
        // where it bears another, the old column stays with its copy beside it. A copy that failed
        // (an amount too large for four decimals) leaves the old column, so no cost is lost.
        if (!s.exec("UPDATE pirkimai_h SET pirh_islaidos_kitos = pirh_papildomos")) {
            s.exec("ALTER TABLE pirkimai_h DROP CONSTRAINT DF__PIRKIMAI___PIRH___52CFD4B2");
            s.exec("ALTER TABLE pirkimai_h DROP COLUMN pirh_papildomos");
        }
    }
    s.add_column("pirkimai_h", "pirh_islaidos_transp", "numeric(14,4)", "0.0000", no_table_test);
    s.add_column("pirkimai_h", "pirh_islaidos_montav", "numeric(14,4)", "0.0000", no_table_test);
    s.add_column("pirkimai_d", "pird_savik_plus", "numeric(14,6)", "0.000000", no_table_test);
    s.run_script("\\sql\\p_fifas1_321.sql");
    s.run_script("\\sql\\p_fifas1_1_321.sql");
}

}  // namespace upgrade
