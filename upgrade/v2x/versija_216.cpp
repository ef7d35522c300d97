// Storage-place functions, the shelf text of warehouses, the folders of the workstation again, the
// picking list, and the two transfer references of stored lots in place of the single one.
#include "toolkit/probes.h"
#include "toolkit/templates.h"
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_table.h"

namespace upgrade {

void versija_216(Step& s) {
    s.say(*banner_text("2.15", "2011.06.12"));
    s.read_settings();
    s.null_price_fix();
    s.run_script("f_lik_viet_216.sql");
    s.run_script("p_pre_viet_216.sql");
    s.add_column("sandeliai", "san_glentyna", "char(25)", "''");
    add_user_folder_fields(s);
    tk::prideti_sab(s, "pard_dok", "pard_alapas1", "Prekių surinkimo lapas");
    for (const char* column : {"vied_perd_id_t", "vied_perd_id_g"}) {
        s.add_column("vietos_d", column, "char(10)", "", {.fill_nulls = false});
        s.add_foreign_key("vietos_d", column, "perkelimai_d", "perd_id");
    }
    // The old single transfer reference goes, its values with it.
    if (tk::laukas(s, "vietos_d", "vied_perd_id")) {
        s.drop_by_name("vietos_d", "vied_perd_id", Found::Index, {.line = Line::none()});
        s.drop_by_name("vietos_d", "FK_vietos_d_perkelimai_d_vied_perd_id", Found::Object, {.line = Line::none()});
        s.drop_column("vietos_d", "vied_perd_id", {.line = Line::none(), .drop_default = false, .drop_index = false});
    }
}

}  // namespace upgrade
