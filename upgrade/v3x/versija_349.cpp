// The purchase document's number widened to 50 (its two indexes dropped first and not made again),
// indexes on the sale's and the purchase's amount columns, the promotion colour function and a
// further purchase document layout.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_349(Step& s) {
    s.begin("2014.03.28");
    db::Value width = tk::plotis_c(s, "pirkimai_h", "pirh_nr");
    if (!width.is_null() && width.integer() != 50) {
        if (tk::laukas(s, "pirkimai_h", "pirh_nr")) {
            for (const char* index : {"Pirkimai_H_IDX7", "pirh_nr"})
                if (tk::lentele(s, "pirkimai_h"))
                    s.drop_by_name("pirkimai_h", index, Found::Index, {.line = Line::none()});
        }
        s.change_width("pirkimai_h", "pirh_nr", 50, "char(50) COLLATE Lithuanian_CI_AS NULL",
                       {.probe = WidthProbe::Chars});
    }
    s.add_index("pardavimai_h", "parh_par_pardp");
    s.add_index("pirkimai_h", "pirh_pir_pirk");
    s.run_script("\\sql\\f_pre_akc_spalva_349.sql");
    tk::prideti_sab(s, "pirk_dok", "pirk_dok2", text::kPurchaseDocument2);
}

}  // namespace upgrade
