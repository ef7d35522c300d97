#pragma once
// What step 4.47 makes and step 4.48 repeats: the packaging-weight spreadsheets, the depreciated-cost
// function and the remark of sale-return lines.
#include "upgrade/step/texts.h"
#include "upgrade/v3x/print_templates.h"

namespace upgrade {

inline void packaging_weights_447(Step& s) {
    layouts::register_all(s, {{"prekes", "xls_pre_medz_svoriai", text::kPackagingWeightsInventory},
                              {"at_pirk2", "xls_pirk2_svoriai", text::kPackagingWeightsReceived},
                              {"at_pard1", "xls_pard1_svoriai", text::kPackagingWeightsShipped}});
    s.run_script("\\sql\\f_nudeveta_savik_447.sql");
    s.add_column("pardavimaig_d", "pargd_pastaba", "char(80)", "('')");
}

}  // namespace upgrade
