// The line of account 2411a leaves the sales posting template, on every run.
#include "upgrade/v1x/steps.h"

namespace upgrade {

void versija_132(Step& s) {
    s.begin();
    s.exec("DELETE FROM autooperacijos_d WHERE aopd_aoph_id = ?id AND aopd_spl_id = ?spl",
           {{"id", "Pard"}, {"spl", "2411a"}});
}

}  // namespace upgrade
