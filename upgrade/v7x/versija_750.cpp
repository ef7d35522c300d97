// The journal rows of payments, POS receipts and advances paired again; the blank default of the
// advance number; the customer order a sale comes from; service-order series eight characters wide.
#include <string>

#include "toolkit/probes.h"
#include "upgrade/journal/journal.h"
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_750(Step& s) {
    s.begin("2023.01.25");
    journal::tvarkyti_surisimus2(s);
    for (const char* script : {"\\sql\\v_bzurnal_750.sql", "\\sql\\p_kln_buh_skola_750.sql", "\\sql\\f_kln_buh_skola_750.sql"})
        s.run_script(script);

    // The default of the advance number is made again on every run, under the name it had. The drop
    // and the addition are one unit, so that no run leaves the column without a default.
    const std::string name = tk::df(s, "mok_avansas", "mav_nr");
    s.unit([&] {
        if (!name.empty()) s.exec("ALTER TABLE mok_avansas DROP CONSTRAINT " + db::quote_ident(name));
        s.exec("ALTER TABLE mok_avansas ADD CONSTRAINT " + db::quote_ident(name.empty() ? "mav_nr" : name) +
               " DEFAULT ' ' FOR mav_nr");
    });

    s.add_column("pardavimai_h", "parh_uzsph_id", "int", "", {.table_test = false});
    s.add_index("pardavimai_h", "parh_uzsph_id");
    s.add_foreign_key("pardavimai_h", "parh_uzsph_id", "uzsakymaip_h", "uzsph_id");

    // Any length but 8 becomes 8, a longer one too. The index on the series goes while the column
    // changes and comes back with it; a change the server refuses (a stored series longer than
    // eight) leaves the column and its index as they were.
    if (tk::plotis_c(s, "servisas_h", "serh_serija").integer() != 8) {
        s.unit([&] {
            if (tk::indeksas(s, "servisas_h", "serh_serija")) s.exec("DROP INDEX servisas_h.serh_serija");
            s.change_width("servisas_h", "serh_serija", 8, "char(8) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
            if (!s.unit_failed()) s.add_index("servisas_h", "serh_serija");
        });
    }
}

}  // namespace upgrade
