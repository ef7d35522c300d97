// The old journal gets an integer key; the free journal numbers are indexed.
#include "upgrade/v4x/integer_keys.h"
#include "upgrade/v4x/steps.h"

namespace upgrade {

void versija_480(Step& s) {
    s.begin("2016.11.03");
    s.add_index("bz_nr", "bznr_nr", {.line = Line::none()});
    convert_key(s, "bzurnalas", "bz_id");
    s.run_script("\\sql\\f_nr_480.sql");
    s.run_script("\\sql\\p_nraktai_480.sql");
}

}  // namespace upgrade
