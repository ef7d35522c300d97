// The FIFO layers of every catalogue item recomputed from the beginning.
#include <string>

#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_254(Step& s) {
    s.begin("2012.02.20");
    s.run_script("p_fifas1_1_254.sql");
    // Goods, services and packaging alike; a failing item shows its dialog and the next goes on.
    db::ResultSet items = s.query("SELECT pre_id FROM prekes");
    for (size_t i = 0; i < items.size(); ++i)
        s.exec("EXEC dbo.p_fifas1 ?pre_id, '1900.01.01'", {{"pre_id", items.at(i, "pre_id")}});
}

}  // namespace upgrade
