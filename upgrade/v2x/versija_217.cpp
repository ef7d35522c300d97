// Russian names of products and units.
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_217(Step& s) {
    s.begin("2011.06.26");
    s.add_column("prekes", "pre_pav_ru", "char(60) COLLATE Cyrillic_General_CI_AS", "''");
    s.add_column("vnt", "vnt_pav_ru", "char(15) COLLATE Cyrillic_General_CI_AS", "''");
    s.run_script("f_pre_vnt_ru_217.sql");
}

}  // namespace upgrade
