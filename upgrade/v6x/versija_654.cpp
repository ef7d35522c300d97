// The FIFO procedure again, and three parameters of a print template.
#include "upgrade/v6x/shared_647.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_654(Step& s) {
    s.begin("2020.08.24");
    s.run_script(v647::kFifo653);
    // The templates there before the column print as they did: their first parameter is 1.
    s.unit([&] { s.add_column("sablonai", "sab_para1", "int", "0", {.fill = "1"}); });
    s.add_column("sablonai", "sab_para2", "int", "0");
    s.add_column("sablonai", "sab_para3", "int", "0");
}

}  // namespace upgrade
