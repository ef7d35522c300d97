// The two sales invoice layouts of 3.33 registered again (found where 3.33 registered them).
#include "upgrade/v3x/print_templates.h"
#include "upgrade/v3x/steps.h"

namespace upgrade {

void versija_334(Step& s) {
    s.begin("2013.10.08");
    layouts::register_all(s, {layouts::kSaleNote41, layouts::kSale42});
}

}  // namespace upgrade
