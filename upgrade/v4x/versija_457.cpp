// The product label 40 x 25 on the item and product-report screens, and the FIFO procedure.
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_457(Step& s) {
    s.begin("2016.05.27");
    layouts::register_all(s, {{"prekes_dok", "predok_k13", "Prekės etiketė 40x25"},
                              {"at_pre1", "predok_k13", "Prekės etiketė 40x25"}});
    s.run_script("\\sql\\p_fifas1_457.sql");
}

}  // namespace upgrade
