// As 5.82, then the supplier of the product on customer-order lines, and a setting of one
// installation.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/step/texts.h"
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_583(Step& s) {
    s.begin("2019.02.25");
    tk::prideti_sab(s, "pirk_dok", "xls_pard_dok10", text::kEnglishInvoiceSpreadsheet);
    s.run_script("\\sql\\p_bzurnalas_582.sql");
    // The column and its index come together, its lines taking the supplier of their product (none
    // when the product has none or is not in the catalogue).
    if (!tk::laukas(s, "uzsakymaip_d", "uzspd_pre_kln_id"))
        s.unit([&] {
            s.add_column("uzsakymaip_d", "uzspd_pre_kln_id", "char(10)", "", {.table_test = false});
            s.say(on_table(text::kAddIndex, "uzspd_pre_kln_id", "uzsakymaip_d"));
            s.exec("CREATE NONCLUSTERED INDEX uzspd_pre_kln_id ON uzsakymaip_d (uzspd_pre_kln_id) ON [PRIMARY]");
            s.exec("UPDATE uzsakymaip_d SET uzspd_pre_kln_id = (SELECT p.pre_kln_id FROM prekes p WHERE p.pre_id = "
                   "uzsakymaip_d.uzspd_pre_id)");
        });
    s.add_foreign_key("uzsakymaip_d", "uzspd_pre_kln_id", "klientai", "kln_id");
    if (s.installation_is("P17305")) s.exec("UPDATE para SET para_154 = 1");
}

}  // namespace upgrade
