// Transfers get integer keys: headers first, then lines, each with every reference following its
// row.
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_476(Step& s) {
    s.begin("2016.10.17");
    convert_key(s, "perkelimai_h", "perh_id");
    convert_key(s, "perkelimai_d", "perd_id");
}

}  // namespace upgrade
