// The header-date triggers, the issued price and goods procedures, the FIFO procedures; bar codes
// without leading blanks.
#include "upgrade/v6x/shared_600.h"
#include "upgrade/v6x/steps.h"

namespace upgrade {

void versija_624(Step& s) {
    s.begin("2019.10.21");
    v6::header_date_trigger_scripts(s, "624");
    v6::run_scripts(s, {"f_isduota_kainap_624", "p_isduotos_prekes2_624", "p_fifas1_621"});
    v6::trim_bar_codes(s);
    v6::run_scripts(s, {"p_fifas1_625", "p_fifas_mini_625"});
}

}  // namespace upgrade
