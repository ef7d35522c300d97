// Production dates, and a second and third packing material with a weight for each material of both
// packaging levels of an item.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_437(Step& s) {
    s.begin("2016.01.22");
    // Guarded by the column alone: a database without production headers shows the failure.
    for (const char* column : {"gamh_pagaminti", "gamh_pagaminta"})
        s.add_column("gamyba_h", column, "datetime", "", {.table_test = false});
    for (const char* column : {"pre_pmedz_id2", "pre_pmedz_id3", "pre_p2medz_id2", "pre_p2medz_id3"}) {
        s.add_column("prekes", column, "int", "");
        s.add_index("prekes", column);
        s.add_foreign_key("prekes", column, "medziagos", "medz_id");
    }
    for (const char* column : {"pre_pmedz_svoris", "pre_pmedz_svoris2", "pre_pmedz_svoris3", "pre_p2medz_svoris",
                               "pre_p2medz_svoris2", "pre_p2medz_svoris3"})
        s.add_column("prekes", column, "numeric(12,3)", "0.000");
}

}  // namespace upgrade
