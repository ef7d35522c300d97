// A warehouse for customer contacts, the correspondence function and the change-history triggers.
// The step shipped with the banner of 5.38, which it prints as it stands.
#include "upgrade/v5x/steps.h"

namespace upgrade {

void versija_539(Step& s) {
    s.begin("2017.12.14");
    s.add_column("kln_kontaktai", ColumnDef{"klnk_san_id", "char(10)"});
    s.add_index("kln_kontaktai", "klnk_san_id");
    s.add_foreign_key("kln_kontaktai", "klnk_san_id", "sandeliai", "san_id");
    s.run_script("\\sql\\f_bz_koresp_539.sql");
    s.rebuild_history_triggers();
}

}  // namespace upgrade
