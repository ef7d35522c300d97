// The FIFO layers of every catalogue item recomputed from the beginning.
#include <string>
#include <vector>

#include "toolkit/check.h"
#include "toolkit/fixers/fixers.h"
#include "upgrade/v2x/steps.h"

namespace upgrade {

void versija_254(Step& s) {
    s.begin("2012.02.20");
    s.run_script("p_fifas1_1_254.sql");
    // Goods, services and packaging alike; a failing item shows its dialog and the next goes on. A
    // recompute from the beginning may run twice: the items go to the server many at a time.
    db::ResultSet items = s.query("SELECT pre_id FROM prekes");
    std::vector<db::Value> ids;
    for (size_t i = 0; i < items.size(); ++i) ids.push_back(items.at(i, "pre_id"));
    tk::exec_each(s, "EXEC dbo.p_fifas1 ?pre_id, ?nuo", "pre_id", ids, {{"nuo", tk::kFifoFromStart}});
}

}  // namespace upgrade
