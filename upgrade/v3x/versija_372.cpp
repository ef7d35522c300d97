// The SSL flag of the branches' mail servers, photo fields of service orders, the third repair
// report, the screen-settings value fields and the stock-movement procedures again.
#include "toolkit/templates.h"
#include "upgrade/v3x/screen_settings.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_372(Step& s) {
    s.begin("2014.10.21");
    s.add_column("filialai", "fil_smtp_ssl", "int", "0", {.table_test = false});
    // 3.18 made the first two 120 wide; only a database that skipped it gets them here.
    for (const char* photo : {"serh_foto1", "serh_foto2", "serh_foto3"})
        s.add_column("servisas_h", photo, "char(50)", "''", {.table_test = false});
    tk::prideti_sab(s, "servit_dok", "servit_dok6", "Remonto aktas 3");
    add_screen_setting_values(s);
    for (const char* script : {"\\sql\\p_fifas1_372.sql", "\\sql\\p_out_detal_372.sql", "\\sql\\p_in_detal_372.sql"})
        s.run_script(script);
}

}  // namespace upgrade
