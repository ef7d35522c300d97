// The loading and unloading dates of a sale.
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_473(Step& s) {
    s.begin("2016.10.07");  // the journal counter comes with the preamble
    // Guarded by the column alone: a database without sales shows the failure.
    for (const char* column : {"parh_pakrovimo_data", "parh_iskrovimo_data"})
        s.add_column("pardavimai_h", column, "datetime", "", {.table_test = false});
}

}  // namespace upgrade
