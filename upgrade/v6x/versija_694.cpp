// A customer's debt in the books.
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_694(Step& s) {
    s.begin("2021.09.24");
    s.run_script("\\sql\\f_kln_buh_skola_694.sql");
    s.run_script("\\sql\\p_kln_buh_skola_694.sql");
}

}  // namespace upgrade
