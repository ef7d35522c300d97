// The change history of payments, content texts of 254 characters, descriptions of supplier
// price-list lines and the VAT reports of suppliers and buyers.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_282(Step& s) {
    s.begin("2012.09.11");
    s.run_script("\\sql\\tr_mokh_istorija_282.sql");
    // One unit: the next run looks at the width alone, and would not make the index again.
    s.unit([&] {
        db::Value width = tk::plotis_c(s, "turinys", "tur_pav");
        if (width.is_null() || width == db::Value(254)) return;
        // The index over the text goes while the column changes and comes back whether the change
        // succeeded or not.
        if (tk::lentele(s, "turinys")) {
            s.drop_by_name("turinys", "IX_turinys_1", Found::Index, {.line = Line::none()});
            s.drop_by_name("turinys", "tur_pav", Found::Index, {.line = Line::none()});
        }
        {
            tk::Tolerated the_index_comes_back(s);
            s.change_width("turinys", "tur_pav", 254, "char(254) COLLATE Lithuanian_CI_AS", {.probe = WidthProbe::Chars});
        }
        s.add_index("turinys", "tur_pav");
    });
    s.add_column("kainynai_tiek_d", "kaitd_aprasymas", "varchar(254)", "' '");
    tk::prideti_sab(s, "at_tpvm", "tpvm1", "Tiekėjų PVM ataskaita");
    tk::prideti_sab(s, "at_ppvm", "ppvm1", "Pirkėjų PVM ataskaita");
}

}  // namespace upgrade
