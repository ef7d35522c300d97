// A fourth and a fifth photo of service orders.
#include "upgrade/v7x/steps.h"

namespace upgrade {

void versija_770(Step& s) {
    s.begin("2023.06.29");
    for (const char* column : {"serh_foto4", "serh_foto5"})
        s.add_column("servisas_h", column, "char(50)", "''", {.table_test = false});
}

}  // namespace upgrade
