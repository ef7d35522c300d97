// E-mail addresses of employees and branches of 50 characters, packing-material weights of five
// decimals, a picking list, item and packaging-weight spreadsheets, and a remark on sale-return lines.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/packaging_weights_447.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_447(Step& s) {
    s.begin("2016.03.19");
    layouts::register_all(s, {{"pard_dok", "pard_dok4a", "Prekių surinkimo lapas be prekių kodų"},
                              {"prekes", "xls_pre5", "Prekių sąrašas su likučiais ir savikainomis (Excel)"}});
    // The addresses the debt mailer sends from: widened to 50 characters, never narrowed, their
    // default one blank again (under its old name, or the column's own where there was none).
    s.change_width("darbuotojai", "dar_email", 50, "varchar(50) COLLATE Lithuanian_CI_AS",
                   {.probe = WidthProbe::Chars, .default_again = "' '", .widen_only = true});
    s.change_width("filialai", "fil_email", 50, "varchar(50) COLLATE Lithuanian_CI_AS",
                   {.probe = WidthProbe::Chars, .default_again = "' '", .widen_only = true,
                    .line_after_default_drop = true});
    // The weights keep their default 0.000; the items are rewritten once for all six.
    s.change_widths("prekes",
                    {"pre_pmedz_svoris", "pre_pmedz_svoris2", "pre_pmedz_svoris3", "pre_p2medz_svoris",
                     "pre_p2medz_svoris2", "pre_p2medz_svoris3"},
                    5, "numeric(14,5)", {.probe = WidthProbe::Scale, .widen_only = true});
    packaging_weights_447(s);
}

}  // namespace upgrade
