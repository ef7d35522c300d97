// Stock detail procedures, the product photo, and the photo and temporary folders of the workstation.
#include "upgrade/v2x/steps.h"
#include "upgrade/v2x/user_table.h"

namespace upgrade {

void versija_212(Step& s) {
    s.begin("2011.05.18");
    s.run_script("p_lik_detal_212.sql");
    s.run_script("p_in_detal_212.sql");
    s.run_script("p_out_detal_212.sql");
    s.add_column("prekes", "pre_foto", "char(50)", "''");
    add_user_folder_fields(s);
}

}  // namespace upgrade
